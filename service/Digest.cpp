/*
 * Writes 16 bytes, either the MD5 of a text or fresh random ones from OpenSSL, as hexadecimal
 * text, and throws when OpenSSL cannot supply them.
 */
#include "service/Digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace qvservice {

namespace {

using Bytes = std::array<unsigned char, 16>;

std::string hex(const Bytes& bytes)
{
    constexpr char digits[] = "0123456789abcdef";
    std::string text;
    // Two digits per byte, small ones included, keep the length at 32: 175 gives "af" and 5 gives
    // "05".
    for (const unsigned char byte : bytes)
        text += {digits[byte / 16], digits[byte % 16]};
    return text;
}

} // namespace

std::string md5(const std::string& text)
{
    Bytes digest{};
    if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    return hex(digest);
}

std::string randomToken()
{
    Bytes bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("No random numbers are available");
    return hex(bytes);
}

} // namespace qvservice
