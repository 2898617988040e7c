/*
 * Checks the rules that judge typed amounts and match stored text to a field's options.
 */
#include "widgets/forms/FieldRules.h"

#include "kit/Environment.h"

namespace qv {

TEST(FieldRules, JudgeAmountsByDecimalsAndLength)
{
    const QString onePlace = "Please enter a valid amount with up to 1 decimal place.";
    const QString twoPlaces = "Please enter a valid amount with up to 2 decimal places.";
    const QString tooLarge = "The amount entered exceeds the maximum amount allowed.";
    const QString invalid = "Please enter a valid amount.";
    // The shape gives total digits, then decimals. With {3, 1} two digits remain before the point,
    // so "12" passes and "123" is too large. Empty text is no problem.
    const struct {
        NumberShape shape;
        QString typed, problem;
    } cases[] = {
        {{3, 1}, "12", ""},          {{3, 1}, "1.5", ""},          {{3, 1}, "", ""},
        {{3, 1}, "123", tooLarge},   {{3, 1}, ".25", onePlace},    {{10, 2}, ".5", ""},
        {{10, 2}, "12.", twoPlaces}, {{0, 2}, "1.234", twoPlaces}, {{0, 0}, "12.7", invalid},
        {{0, 0}, "1.2.3", invalid},  {{0, 0}, "-4", invalid},      {{2, 0}, "123", tooLarge},
    };
    for (const auto& each : cases)
        EXPECT_EQ(numberProblem(each.typed, each.shape), each.problem) << each.typed;
}

TEST(FieldRules, ChooseWholeOptionsOnly)
{
    const QStringList options{"Red", "Dark Red", "Smith", "Smith, Jr."};
    // "Dark Red" must not also choose "Red".
    EXPECT_EQ(chosenOptions("Dark Red", options), QStringList{"Dark Red"});
    // An option may itself contain a comma, so the text cannot simply be split. The result follows
    // the order of the options, not that of the text.
    EXPECT_EQ(chosenOptions("Smith, Jr.,Red", options), QStringList({"Red", "Smith, Jr."}));
    EXPECT_EQ(chosenOptions("Red, Smith, Smith, Jr.", options), QStringList({"Red", "Smith", "Smith, Jr."}));
    EXPECT_EQ(chosenOptions("", options), QStringList());
}

} // namespace qv
