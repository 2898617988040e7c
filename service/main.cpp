#include "service/Service.h"

#include <charconv>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

using namespace qvservice;

constexpr char usage[] = R"(Usage: quorvane-service [OPTION VALUE]...
A stand-in for the QuorVane service, on 127.0.0.1. Once it listens it prints its address, key and
sample user as shell assignments. It runs until it is interrupted or terminated.

  --state FILE         keep the state in this database (default: in memory)
  --env-file FILE      also write the assignments to this file, which appears complete
  --port N             listen on this port (default: a free one)
  --sample SIZE        fill a new state with the bare, small or full sample (default: full)
  --accounts N         ... with this many accounts
  --contacts N         ... with this many contacts
  --events N           ... with this many events
  --key TEXT           the client key to accept
  --password TEXT      the sample users' password
  --certificate FILE   speak TLS with this PEM certificate
  --private-key FILE   ... and this PEM key
)";

struct Arguments {
    Options options{.sample = Sample::Full, .keepRequests = false};
    std::string envFile;
};

int countOf(const std::string& text)
{
    int count = -1;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, count).ptr != end || count < 0)
        throw std::invalid_argument("Not a count: " + text);
    return count;
}

Sample sampleOf(const std::string& text)
{
    const std::map<std::string, Sample> samples{
        {"bare", Sample::Bare}, {"small", Sample::Small}, {"full", Sample::Full}};
    if (!samples.contains(text))
        throw std::invalid_argument("Not a sample size: " + text);
    return samples.at(text);
}

void apply(const std::string& name, const std::string& value, Arguments& arguments)
{
    Options& options = arguments.options;
    const std::map<std::string, std::function<void()>> setters{
        {"--state", [&] { options.stateFile = value; }},
        {"--env-file", [&] { arguments.envFile = value; }},
        {"--port", [&] { options.port = countOf(value); }},
        {"--sample", [&] { options.sample = sampleOf(value); }},
        {"--accounts", [&] { options.accounts = countOf(value); }},
        {"--contacts", [&] { options.contacts = countOf(value); }},
        {"--events", [&] { options.events = countOf(value); }},
        {"--key", [&] { options.key = value; }},
        {"--password", [&] { options.password = value; }},
        {"--certificate", [&] { options.certificateFile = value; }},
        {"--private-key", [&] { options.privateKeyFile = value; }},
    };
    if (!setters.contains(name))
        throw std::invalid_argument("Unknown option " + name + "; try --help");
    setters.at(name)();
}

Arguments parse(const std::vector<std::string>& words)
{
    if (words.size() % 2 != 0)
        throw std::invalid_argument("Every option takes a value; try --help");
    Arguments arguments;
    for (size_t at = 0; at < words.size(); at += 2)
        apply(words[at], words[at + 1], arguments);
    return arguments;
}

std::string assignment(const std::string& name, const std::string& value)
{
    std::string line = name + "='";
    for (const char character : value)
        line += character == '\'' ? std::string(R"('\'')") : std::string(1, character);
    return line + "'\n";
}

void announce(const Service& service, const Arguments& arguments)
{
    const std::string lines =
        assignment("QV_URL", service.url()) + assignment("QV_PROBE_URL", service.probeUrl())
        + assignment("QV_KEY", arguments.options.key) + assignment("QV_EMAIL", managerEmail)
        + assignment("QV_PASSWORD", arguments.options.password);
    std::cout << lines << std::flush;
    if (arguments.envFile.empty())
        return;
    const std::string draft = arguments.envFile + ".new";
    std::ofstream(draft) << lines;
    std::filesystem::rename(draft, arguments.envFile);
}

void serve(const Arguments& arguments)
{
    // Blocked before any thread starts, so that they all leave these signals to the wait below.
    sigset_t stops;
    sigemptyset(&stops);
    for (const int stop : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stops, stop);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const Service service(arguments.options);
    announce(service, arguments);
    int received = 0;
    sigwait(&stops, &received);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (!words.empty() && words.front() == "--help") {
        std::cout << usage;
        return EXIT_SUCCESS;
    }
    try {
        serve(parse(words));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "quorvane-service: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
