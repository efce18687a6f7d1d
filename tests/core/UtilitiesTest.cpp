/*
 * Tests the helpers for text, form fields, collections, singletons and picture sizes. The text
 * tests run tables of inputs and expected results through function pointers or a single helper, so
 * a new case is a new row. Only the picture test needs the app fixture; the others call the
 * helpers directly.
 */
#include "core/CollectionExtensions.h"
#include "core/ImageExtensions.h"
#include "core/Singleton.h"
#include "core/StringExtensions.h"
#include "support/AppTest.h"

#include <set>

TEST(StringUtilTest, CleansTexts)
{
    // SmartTrim keeps the first character of a run of white space, so a tab followed by a tab and
    // a space stays one tab. The raw literal holds a typed backslash and n, which become a line
    // break. The decomposed "Xã Tân Phú" must give the same plain text as a composed one would.
    const struct
    {
        QString (*clean)(const QString&);
        QString text, expected;
    } cases[]{
        {StringUtil::SmartTrim, "  a  b ", "a b"},
        {StringUtil::SmartTrim, "a\t\t b", "a\tb"},
        {StringUtil::SmartTrim, R"(một\n  hai\nba)", "một\nhai\nba"},
        {StringUtil::SmartTrim, {}, ""},
        {StringUtil::RemoveDiacritics, "Tiếng Việt ĐẸP ư", "Tieng Viet DEP u"},
        {StringUtil::ReplaceVnText, " Đường  Lê  Lợi", "duong le loi"},
        {StringUtil::ReplaceVnText, QString("Xã Tân Phú").normalized(QString::NormalizationForm_D), "xa tan phu"},
    };
    for (const auto& [clean, text, expected] : cases)
        EXPECT_EQ(clean(text), expected);
    // Spaces go, but the tab stays.
    EXPECT_EQ(StringExtensions::ClearWhiteSpace(" a b\tc"), "ab\tc");
    EXPECT_TRUE(StringUtil::IsNullOrEmpty(" \t\n"));
    EXPECT_FALSE(StringUtil::IsNullOrEmpty(" a"));
}

TEST(StringUtilTest, GroupsDigits)
{
    // Each text is both input and expected result. "-999" shows that the sign is not counted as a
    // digit, and the last is the lowest 64-bit number, whose positive counterpart does not fit.
    for (const QString text : {"0", "999", "-999", "1.000", "-1.000", "123.456", "-9.223.372.036.854.775.808"})
        EXPECT_EQ(StringUtil::AddDotMoney(StringUtil::ClearDot(text).toLongLong()), text);
}

TEST(StringUtilTest, SplitsParagraphs)
{
    // Text without paragraphs becomes one item, where "\r\n", "\r" and "\n" each give one <br>. A
    // line break between two paragraphs becomes an item of its own.
    const std::pair<QString, QStringList> cases[]{
        {" \n", {}},
        {" a\r\nb\rc\nd ", {"a<br>b<br>c<br>d"}},
        {"a <", {"a <"}},
        {"<p>", {"<p>"}},
        {"<p>A</p>\n<p>B</p>", {"A", "<br>", "B"}},
        {"<p>A</p><p>B</p>", {"A", "<p>B"}},
        {R"(<p class="x">AB</p>)", {"AB"}},
        {"<p>A<i>BC</i>DE</p>", {"DE"}},
        {"X<p>A</p>Y", {"X", "A"}},
    };
    for (const auto& [text, items] : cases)
        EXPECT_EQ(StringUtil::ParserHTML(text), items) << text.toStdString();
}

TEST(StringUtilTest, ChecksFormFields)
{
    using namespace StringExtensions;
    // Addresses are lower case, and the parts of a domain may not begin or end with a hyphen. A
    // password takes printable ASCII, even a lone space. A mobile number is a 0 with nine or ten
    // more digits.
    const struct
    {
        bool (*check)(const QString&);
        QStringList good, bad;
    } cases[]{
        {IsEmail, {"co.giao+1%2@mam-non.edu.vn", "a@b.c\n"},
            {"Co@b.vn", "a@vn", "a..b@c.vn", "a@-b.vn", "a@b-.vn", "a b@c.vn", "a@b.vn\nx", ""}},
        {IsPassword, {"a b~!", " "}, {"", "mật", "a\tb"}},
        {IsMobile, {"0912345678", "09123456789"}, {"912345678", "091234567", "091234567890", "09123456x8"}},
    };
    for (const auto& [check, good, bad] : cases) {
        for (const QString& text : good + bad)
            EXPECT_EQ(check(text), good.contains(text)) << text.toStdString();
    }
}

TEST(CollectionExtensionsTest, EveryOrderAndEveryElementCanComeUp)
{
    using namespace CollectionExtensions;
    // A fixed seed makes the draws the same on every run.
    Random::Seed(1);
    const std::vector<int> source{1, 2, 3};
    std::set<std::vector<int>> orders;
    std::set<QString> picks;
    for (int round = 0; round < 100; ++round) {
        orders.insert(Shuffle(source));
        picks.insert(GetRandom(QStringList{"a", "b"}));
    }
    // Three elements have 3! = 6 orders; 100 fair rounds would miss one less than once in a
    // million runs.
    EXPECT_EQ(orders.size(), 6U);
    EXPECT_THAT(orders, testing::Each(testing::UnorderedElementsAre(1, 2, 3)));
    EXPECT_THAT(picks, testing::ElementsAre("a", "b"));
    EXPECT_TRUE(GetRandom(QStringList()).isNull());
    EXPECT_TRUE(Shuffle(QList<int>()).isEmpty());
}

TEST(SingletonTest, TheFirstLiveObjectIsTheInstance)
{
    struct Service : QObject, Singleton<Service>
    {
    };
    auto first = std::make_unique<Service>();
    // A second object that comes and goes must neither take the place of the first nor clear it.
    std::make_unique<Service>().reset();
    const Service second;
    EXPECT_EQ(Service::Instance, first.get());
    first.reset();
    // The instance is not handed on to `second`, although that is still alive; the next object
    // made takes the place.
    EXPECT_EQ(Service::Instance, nullptr);
    const Service third;
    EXPECT_EQ(Service::Instance, &third);
}

using ImageExtensionsTest = AppTest;

TEST_F(ImageExtensionsTest, FitsThePictureIntoTheBox)
{
    auto* image = Show<Picture>("Picture { }");
    // The smaller of the two ratios counts: 1000x500 gives 0.52 and 0.64, so 520x260. Small
    // pictures grow, and 10x30 becomes 106.67 wide, cut to 106.
    const std::pair<QSize, QSizeF> cases[]{{{1000, 500}, {520, 260}}, {{400, 800}, {160, 320}}, {{10, 30}, {106, 320}}};
    for (const auto& [native, fitted] : cases) {
        // The same path is written anew each time, so a picture kept from the round before would
        // give the wrong size.
        WritePicture(TempPath("a.png"), native);
        ImageExtensions::SetSprite(image, Sprite::FromFile(TempPath("a.png")), {520, 320});
        EXPECT_EQ(image->size(), fitted);
    }
}
