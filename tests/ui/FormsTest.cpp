/*
 * Builds one login-like form from QML and drives it with simulated mouse, touch and key input,
 * checking values, signals, focus and open lists. The fixture's constructor shows the scene, keeps
 * pointers to the select and the autocomplete, and records the select's changes, so a test starts
 * from the same state and compares what was reported with what it did. Waiting is explicit:
 * Advance lets a given time pass and Settle lets pending work finish. The later tests cover focus,
 * meaning how Tab and Return walk the card, what they skip and where they stop.
 */
#include "platform/Stage.h"
#include "support/AppTest.h"
#include "ui/forms/TabNavigation.h"
#include "ui/forms/UIAutocomplete.h"
#include "ui/forms/UICheckBox.h"
#include "ui/forms/UIFormGroup.h"
#include "ui/forms/UISelect.h"

#include <QSignalSpy>

namespace {

// Two things lie outside the card on purpose: the "low" select and the footer. TabNavigation is
// given just the card, so "low" shows whether Tab leaves it. The "locked" box and the unnamed
// disabled select sit inside the card as stops that Tab must pass over.
class FormsTest : public AppTest
{
protected:
    FormsTest()
    {
        AppSettings::Current().Publisher = "Nhà sách Hoa Sen";
        form = Show(R"(SceneObject {
            anchors.fill: parent
            Backdrop { source: "backgrounds/schoolyard" }
            TabNavigation { forms: [card]; keepsReturn: [password] }
            Card {
                id: card; localY: 30; width: 1080; height: 760
                Grid {
                    anchors.centerIn: parent; columns: 2; spacing: 40
                    UIFormGroupLayout { objectName: "email"; title: "Email"; icon: "mail"; placeholder: "co@truong.vn" }
                    UIPasswordFormGroupLayout { id: password; objectName: "password"; title: "Mật khẩu" }
                    UISelectLayout { objectName: "grade"; placeholder: "Khối lớp" }
                    UIAutocompleteLayout { objectName: "ward"; placeholder: "Xã, Phường" }
                    UICheckBoxLayout { objectName: "remember"; text: "Ghi nhớ đăng nhập" }
                    UICheckBoxLayout { objectName: "locked"; text: "Đang khóa"; isChecked: true; isDisabled: true }
                    UISelectLayout { enabled: false; placeholder: "Trường" }
                    TextButton { objectName: "send"; text: "Gửi" }
                }
            }
            UISelectLayout { objectName: "low"; localY: -400; icon: "school" }
            UIFooterLayout { }
        })");
        grade = Find<UISelect>("grade");
        grade->SetOptions(Grades());
        ward = Find<UIAutocomplete>();
        // Connected after SetOptions, so whatever filling the list does to the value is not in the
        // record; a test starts with changes empty and the value 3, the first option.
        QObject::connect(grade, &UISelect::OnChange, [this](auto option) { changes.append(option->Value.toInt()); });
    }

    // The values 3, 5 and 7 differ from their positions 0, 1 and 2, so code that mixes up a value
    // and an index fails.
    static QList<UISelect::Option> Grades() { return {{3, "Lớp 3"}, {5, "Lớp 5"}, {7, "Lớp 7"}}; }
    // Here the value, the row index and the number in the text are the same, so a picked value
    // tells directly which row was hit.
    static QList<UISelect::Option> Schools(int count)
    {
        QList<UISelect::Option> options;
        for (int i = 0; i < count; ++i)
            options.append({i, QString("Trường Tiểu học số %1").arg(i)});
        return options;
    }
    static InputField* Input(const QString& group) { return Find<UIFormGroup>(group)->input; }
    // Focus often rests on an unnamed inner item, such as the input inside the "email" group, so
    // this climbs to the nearest ancestor with an objectName. It gives an empty string when
    // nothing named is found.
    static QString Focused()
    {
        const QQuickItem* item = Stage::Instance().activeFocusItem();
        while (item && item->objectName().isEmpty())
            item = item->parentItem();
        return item ? item->objectName() : QString();
    }
    // Open dropdowns of both kinds are children of the popup layer, not of their owners, so
    // counting its children counts the open lists.
    static qsizetype OpenLists() { return Stage::Instance().PopupLayer()->childItems().size(); }

    SceneObject* form;
    UISelect* grade;
    UIAutocomplete* ward;
    QList<int> changes;
};

TEST_F(FormsTest, ACheckBoxTogglesByItsBoxAndItsLabelUnlessDisabled)
{
    auto* box = Find<UICheckBox>("remember");
    const Picture* icon = FindIn<Picture>(box);
    const QSignalSpy toggles(box, &UICheckBox::OnChange);
    // Setting the state from code changes the icon but emits nothing: the spy below holds just the
    // label tap (false) and the touch on the box (true).
    box->SetChecked(true);
    EXPECT_EQ(icon->Source(), "ui/check-box-on");
    Tap("Ghi nhớ đăng nhập");
    EXPECT_EQ(icon->Source(), "ui/check-box-off");
    Touch(CentreOf(icon));
    box->IsDisabled = true;
    box->UpdateUI();
    Tap(icon);
    // Calls the handler directly, past any input filtering, so the disabled state must be honoured
    // there as well as for the tap above.
    box->OnButtonClick();
    EXPECT_EQ(QList<QVariantList>(toggles), (QList<QVariantList>{{false}, {true}}));
    EXPECT_NEAR(icon->Color().alphaF(), 0.4, 0.01);
    EXPECT_TRUE(IsShown("© Bản quyền thuộc về Nhà sách Hoa Sen"));
}

TEST_F(FormsTest, ASelectFindsValuesAndReportsOnlyRealChanges)
{
    // Starting from 3: "5" matches the number 5 and so repeats the value silently, while a null
    // value and the absent 4 both fall back to the first option, 3. Six calls therefore give five
    // reports.
    const std::vector<std::pair<QVariant, int>> cases{{5, 5}, {"5", 5}, {7, 7}, {{}, 3}, {"7", 7}, {4, 3}};
    for (const auto& [value, expected] : cases) {
        grade->SetValue(value);
        EXPECT_EQ(grade->GetValue<int>(), expected);
    }
    EXPECT_EQ(changes, QList({5, 7, 3, 7, 3}));

    grade->SetValue(5);
    // The two replacements move option 5 from second place to first and back to second, with other
    // neighbours, and the text must still read "Lớp 5".
    grade->SetOptions(grade->Options().mid(1) + Schools(1));
    grade->SetOptions(Schools(1) + grade->Options());
    EXPECT_EQ(grade->Text(), "Lớp 5");
    changes.clear();
    grade->SetOptions(Grades());
    EXPECT_EQ(grade->GetValue<std::optional<int>>(), 3);
    grade->SetOptions({});
    // With no options there is nothing to select: an optional reads as nullopt, a plain int as 0,
    // and setting a value reports nothing. A tap then opens no empty list.
    grade->SetValue(5);
    EXPECT_EQ(grade->GetValue<std::optional<int>>(), std::nullopt);
    EXPECT_EQ(grade->GetValue<int>(), 0);
    EXPECT_TRUE(changes.isEmpty());
    Tap(grade);
    EXPECT_EQ(OpenLists(), 0);
}

TEST_F(FormsTest, ASelectIsPickedByMouseTouchAndKeys)
{
    Tap(grade);
    Screenshot("select");
    Tap("Lớp 7");
    Touch(CentreOf(grade));
    Touch(CentreOf(FindItem("Lớp 5")));
    EXPECT_FALSE(grade->hasActiveFocus());

    const QSignalSpy sent(Find<Button>("send"), &Button::clicked);
    Tap(grade);
    // The tap that closes an open list must not also press the button beneath. Neither count can
    // be negative, so a sum of 0 proves both are 0.
    Tap("send");
    EXPECT_EQ(OpenLists() + sent.size(), 0);

    grade->forceActiveFocus();
    // The list opens at 5, the middle row. The first Up reaches 3 and the second stays there;
    // wrapping round would pick 7. Leaving by Escape after End, or by Tab after Down, picks
    // nothing, so 3 is the last change.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return, Qt::Key_Down, Qt::Key_End,
             Qt::Key_Escape, Qt::Key_Space, Qt::Key_Down, Qt::Key_Tab})
        Press(key);
    EXPECT_EQ(changes, QList({7, 5, 3}));
    EXPECT_EQ(Focused(), "ward");
    EXPECT_EQ(OpenLists(), 0);
}

TEST_F(FormsTest, ALongListStaysOnScreenScrollsAndMakesOnlyTheRowsInView)
{
    auto* low = Find<UISelect>("low");
    low->SetOptions(Schools(5000));
    low->SetValue(4000);
    Tap(low);
    const QQuickItem* sheet = low->dropdown->sheet;
    // The select is near the bottom edge, so the list has to open upwards, its lower edge above
    // the select.
    EXPECT_LT(sheet->y() + sheet->height(), low->y());
    EXPECT_LT(FindAllIn<Button>(low->dropdown).size(), 30);
    Screenshot("select-long");

    // The point is taken before the swipe and touched after it. Dragging up by 100 brings a later
    // row under the same point, hence a value above 4000. The three seconds let the scrolling come
    // to rest, and the list must still be open, since a swipe is no pick.
    const QPoint chosenRow = CentreOf(FindItem("Trường Tiểu học số 4000"));
    EXPECT_TRUE(ContainsPoint(sheet, chosenRow));
    Swipe(CentreOf(sheet), CentreOf(sheet) - QPoint(0, 100));
    Advance(3s);
    EXPECT_TRUE(low->IsExpanded());
    Touch(chosenRow);
    EXPECT_GT(low->GetValue<int>(), 4000);
}

TEST_F(FormsTest, AnOpenListGoesWithItsOwner)
{
    // Destroy has to stay last: the loop uses form again at the start of each round.
    const std::vector<std::function<void()>> ways{
        [&] { form->SetActive(false); }, [&] { form->setEnabled(false); }, [&] { form->Destroy(); }};
    for (const auto& leave : ways) {
        form->SetActive(true);
        form->setEnabled(true);
        ward->SetOptions({"Phường Bến Thành"});
        grade->Click();
        // Opened directly, because the autocomplete's list otherwise depends on its input having
        // focus; this way two lists are open at once.
        ward->dropdown->Open(0);
        ASSERT_EQ(OpenLists(), 2);
        leave();
        Settle();
        EXPECT_EQ(OpenLists(), 0);
    }
}

TEST_F(FormsTest, AnAutocompleteReportsSettledTextButNeverAPick)
{
    QStringList reports;
    QObject::connect(ward, &UIAutocomplete::inputSelected, [&] { reports.append("focus"); });
    QObject::connect(ward, &UIAutocomplete::textChanged, [&](auto*, const QString& text) { reports.append(text); });
    QObject::connect(ward, &UIAutocomplete::selected, [&](const QString& text) { reports.append("pick " + text); });
    Tap(ward);
    // Each letter restarts the wait before a report. After 0.25 s nothing has been sent, even
    // though 0.75 s have passed since the first letter; 0.1 s more brings a single "Bến".
    for (const char* letter : {"B", "ế", "n"}) {
        Type(letter);
        Advance(0.25s);
    }
    EXPECT_EQ(reports, QStringList({"focus"}));
    Advance(0.1s);

    ward->SetOptions({"Bến Cát", "Bến Thành", "Bến Tre", "Bến Lức", "Bến Hải", "Bến Quan", "Bến Cầu"});
    Screenshot("autocomplete");
    // The space starts a new wait, and the pick comes before it ends. The reports hold no "Bến "
    // and no plain "Bến Thành", so the pick cancels the pending report and adds none of its own.
    Type(" ");
    Touch(CentreOf(FindItem("Bến Thành")));
    Advance(1s);
    EXPECT_EQ(ward->SelectedText(), "Bến Thành");
    EXPECT_FALSE(ward->IsExpanded());

    // Picking the text that is there already must not swallow the next change.
    ward->SelectInput();
    ward->SetOptions({"Bến Cát", "Bến Thành"});
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        Press(key);
    ward->SetSelectedText("Huế");
    Advance(1s);
    EXPECT_EQ(reports, QStringList({"focus", "Bến", "pick Bến Thành", "focus", "pick Bến Thành", "Huế"}));
}

TEST_F(FormsTest, SuggestionsCloseWhenThereAreNoneOrTheTeacherGoesElsewhere)
{
    const std::vector<std::function<void()>> ways{[&] { ward->SetOptions({}); },
        [] {
            Click({20, 20});
        },
        [] { Press(Qt::Key_Escape); }, [] { Press(Qt::Key_Tab); }, [] { Press(Qt::Key_Return); }};
    for (const auto& leave : ways) {
        ward->SelectInput();
        ward->SetOptions({"Bến Cát"});
        Tap(ward);
        ASSERT_TRUE(ward->IsExpanded());
        leave();
        EXPECT_FALSE(ward->IsExpanded());
    }
    // Suggestions that arrive after the user has left must not open the list again by themselves.
    ward->SetOptions({"Bến Cát"});
    EXPECT_FALSE(ward->IsExpanded());
}

TEST_F(FormsTest, TabWalksTheFormInReadingOrderAndStaysInside)
{
    // Focus is not yet in a listed form, so Tab must not land on a control. Without forms, as in
    // the next test, the same key goes to "email".
    Press(Qt::Key_Tab);
    EXPECT_FALSE(Stage::Instance().activeFocusItem()->activeFocusOnTab());
    Tap(Input("email"));
    // The repeated last name shows that Tab stops at the end instead of wrapping or going on to
    // "low"; the way back stops at "email" likewise.
    for (const char* next : {"password", "grade", "ward", "remember", "send", "send"}) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focused(), next);
    }
    for (const char* next : {"remember", "ward", "grade", "password", "email", "email"}) {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), next);
    }
}

TEST_F(FormsTest, WithoutFormsTabStartsAtTheFirstControlAndGoesAnywhere)
{
    Find<TabNavigation>()->forms.clear();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "email");
    FindItem("send")->forceActiveFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "low");
}

TEST_F(FormsTest, ReturnMovesOnExceptWhereItHasAUse)
{
    const QSignalSpy submitted(Input("password"), &InputField::submitted);
    Tap(Input("email"));
    Press(Qt::Key_Return);
    // The last argument marks the event as an auto-repeat. The Return that moved from "email" may
    // still be held down, and its repeats must not submit the password field that has just got the
    // focus.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, {}, {}, true);
    QCoreApplication::sendEvent(&Stage::Instance(), &held);
    EXPECT_EQ(submitted.size(), 0);
    Press(Qt::Key_Return);
    EXPECT_EQ(submitted.size(), 1);
    EXPECT_EQ(Focused(), "password");

    auto* box = Find<UICheckBox>("remember");
    box->checkButton->forceActiveFocus();
    Press(Qt::Key_Return);
    EXPECT_TRUE(box->IsChecked);
    Screenshot("form");
}

TEST_F(FormsTest, TabScrollsToAFieldThatIsOutOfView)
{
    // Hides the fixture's form so that its controls do not take part. "far" at y 700 is well below
    // the 300-high view, so it can be seen only if Tab scrolls to it.
    form->SetActive(false);
    const auto* view = Show<QQuickItem>(R"(ScrollView {
        width: 600; height: 300; contentHeight: 900
        TabNavigation { }
        InputField { objectName: "near" }
        InputField { objectName: "far"; y: 700 }
    })");
    Tap("near");
    Press(Qt::Key_Tab);
    EXPECT_TRUE(ContainsPoint(view, CentreOf(FindItem("far"))));
}

} // namespace
