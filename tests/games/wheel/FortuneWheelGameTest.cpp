/*
 * Plays the wheel game through its own buttons and compares what the screen shows with hand-worked
 * scores. A typical test starts a part with one answer, spins until an allowed slice comes up,
 * picks a letter, moves the test clock on, then reads cells, scores and whose turn it is. The
 * order matters: letters open once the wheel has stopped, and a turn passes after its effect or
 * delay has run out. The second fixture tests the self-ending particle effects apart from the
 * game, by their signals, lifetime and place on screen.
 */
#include "games/wheel/FortuneWheelGame.h"
#include "games/wheel/WheelEffects.h"
#include "platform/Scenes.h"
#include "support/LessonTest.h"

#include <QSignalSpy>

namespace {

using testing::Contains;
using testing::Not;

// The slices of the layout, by position on the wheel.
enum Slice {
    // These values are the bare indices that conditionResult and onFinish receive, so they must
    // keep to the order of the slices in the layout.
    S100 = 0,
    LostTurn = 1,
    S200 = 2,
    Double = 3,
    S300 = 4,
    Lucky = 5,
    S400 = 6,
    Divine = 7,
    S500 = 8,
    MoreTurn = 9,
    S150 = 10
};

class FortuneWheelGameTest : public LessonTest
{
protected:
    // Dereferences the lookup directly, so a wheel part has to be on show before any helper that
    // uses it is called.
    static FortuneWheelGame& Game() { return *Find<FortuneWheelGame>(); }

    // Starts a part with a single question and chooses the number of teams. The answer goes into
    // the JSON as it is, so it must not hold quotes or backslashes. The last half second lets the
    // panel of teams close.
    void PlayAnswer(const QString& answer, int teams = 2)
    {
        PlayPart("3", QString(R"({"data":[{"q":"Câu đố?","a":"%1"}]})").arg(answer).toUtf8());
        Advance(0.5s);
        Tap(QString("%1 đội").arg(teams));
        Advance(0.5s);
    }

    // Spins through the real button, the wheel being let stop only on these slices. Returns where it stopped.
    int SpinTo(std::initializer_list<int> allowed)
    {
        // The game's own rule is kept and asked as well, so the filter narrows the choice but
        // never allows a slice the game refuses. With Double, Divine and S300 allowed, a team
        // without points can stop on S300 alone.
        SpinWheelManager& spin = *Game().spin;
        const auto rule = spin.conditionResult;
        const QList<int> slices(allowed);
        spin.conditionResult = [rule, slices](int index) { return slices.contains(index) && rule(index); };
        int landed = -1;
        const auto finish = spin.onFinish;
        // Notes the slice and then calls the game's handler, without which the spin would have no
        // effect on turns or letters.
        spin.onFinish = [&landed, finish](int index) {
            landed = index;
            finish(index);
        };
        Tap("Quay");
        // Gives the wheel at most 200 steps of 0.1 s, or 20 s. If it has not finished by then, -1
        // is returned, which matches no slice and fails the caller's check.
        for (int step = 0; step < 200 && spin.IsWheelSpinning(); ++step)
            Advance(0.1s);
        spin.conditionResult = rule;
        // The temporary handler refers to the local variable landed, so it must be taken off
        // before this method returns.
        spin.onFinish = finish;
        return landed;
    }

    // Finds a key by the plain letter it stands for among the keys now active, and gives null when
    // there is none.
    static ItemChar* Key(const QString& letter)
    {
        for (ItemChar* key : Game().boxChooseChar->Items()) {
            if (key->IsActive() && key->data->value == letter)
                return key;
        }
        return nullptr;
    }

    // Picks the letter, and waits for its cells, its effect and the count of the score.
    static void Pick(const QString& letter)
    {
        Tap(Key(letter));
        Advance(6s);
    }

    // Texts of the cells in use, in order. A closed cell reads "?", and spaces in the answer have
    // no cell, so "XY ZZ" starts as four question marks.
    static QStringList Cells()
    {
        QStringList shown;
        for (ItemCharAnswer* cell : Game().boxAnswer->GetItemsActive())
            shown.append(cell->charText->Text());
        return shown;
    }

    // Scores of the teams in play, in team order and as displayed, with a dot for thousands: 2000
    // and 600 give "2.000 600".
    static QString Scores()
    {
        QStringList scores;
        for (BoxUser* team : Game().boxUsers->GetItemsActive())
            scores.append(team->textScore->Text());
        return scores.join(' ');
    }

    // Counts from 0, so the first team is 0. The two checks below read the covers that block the
    // letters and the wheel, so an active cover means no.
    static int Playing() { return Game().boxUsers->currentTurn; }
    static bool CanPickLetters() { return !Game().blockTouchChar->IsActive(); }
    static bool CanSpin() { return !Game().blockSpin->IsActive(); }
};

// One continuous game in which the state carries over: every expected score and turn builds on the
// steps before it, so changing one slice or letter shifts all the later numbers.
TEST_F(FortuneWheelGameTest, TwoTeamsPlayEverySliceToTheRanking)
{
    PlayAnswer("XY YY ZZ W VV");
    EXPECT_EQ(TextOf("questionLabel"), "Câu đố?");
    EXPECT_EQ(Cells().join(""), "?????????");
    EXPECT_EQ(Scores(), "0 0");
    EXPECT_TRUE(CanSpin());
    EXPECT_FALSE(CanPickLetters());
    Screenshot("wheel-question");

    // A slice of points: each cell of the letter earns them, and a hit lets the team spin again.
    EXPECT_EQ(SpinTo({S500}), S500);
    EXPECT_EQ(TextOf("currentScoreTeam"), "500");
    EXPECT_THAT(PlayingSounds(), Contains("sounds/win"));
    EXPECT_TRUE(CanPickLetters());
    Screenshot("wheel-spun");
    Tap(Key("X"));
    // The two waits add up to the 6 s that Pick uses, split here to take a screenshot while the
    // effect is running.
    Advance(1.5s);
    Screenshot("wheel-hit");
    Advance(4.5s);
    EXPECT_EQ(Cells().join(""), "X????????");
    EXPECT_EQ(Scores(), "500 0");
    EXPECT_EQ(Playing(), 0);
    EXPECT_TRUE(CanSpin());

    // Double with 500 and three cells adds 1500.
    EXPECT_EQ(SpinTo({Double}), Double);
    Pick("Y");
    EXPECT_EQ(Scores(), "2.000 0");

    // A lost turn at the start of a turn passes it two seconds after the wheel stops.
    EXPECT_EQ(SpinTo({LostTurn}), LostTurn);
    EXPECT_THAT(PlayingSounds(), Contains("sounds/lose"));
    EXPECT_FALSE(CanPickLetters());
    // The wheel stopped somewhere within the last 0.1 s step, so 1.8 s is still short of the two
    // seconds and a further 0.3 s is surely past them.
    Advance(1.8s);
    EXPECT_EQ(Playing(), 0);
    Advance(0.3s);
    EXPECT_EQ(Playing(), 1);
    // The value of the slice is cleared with the change of turn, so the next team does not start
    // with points from the last spin.
    EXPECT_EQ(TextOf("currentScoreTeam"), "0");

    // A team with no points never lands on Double or Divide; +300 on two cells adds 600.
    EXPECT_EQ(SpinTo({Double, Divine, S300}), S300);
    Pick("Z");
    EXPECT_EQ(Scores(), "2.000 600");

    // A spare turn is banked, and a hit adds to it; a lost turn then leaves the letters open.
    EXPECT_EQ(SpinTo({MoreTurn}), MoreTurn);
    Pick("W");
    // The spare turn itself is worth no points, so the score stays as it was although W is in the
    // answer.
    EXPECT_EQ(Scores(), "2.000 600");
    EXPECT_EQ(SpinTo({LostTurn}), LostTurn);
    Advance(3s);
    EXPECT_EQ(Playing(), 1);
    EXPECT_TRUE(CanPickLetters());
    Tap(Key("Q"));
    Advance(1.5s);
    EXPECT_THAT(PlayingSounds(), Contains("sounds/lose"));
    EXPECT_TRUE(IsShown("loseEffect"));
    Screenshot("wheel-miss");
    // Bits of the cross fly until the last has gone; the end of the effect then passes the turn, once.
    const ParticleSystem* bits = qobject_cast<ParticleSystemAutoDestroy*>(Game().loseEffect)->Particles();
    // Stops the test here if there is no live burst, since the loop below would otherwise check
    // nothing or follow a null pointer.
    ASSERT_TRUE(bits && bits->IsAlive());
    for (int step = 0; step < 100 && bits->IsAlive(); ++step) {
        EXPECT_EQ(Playing(), 1);
        Advance(0.02s);
    }
    EXPECT_FALSE(IsShown("loseEffect"));
    EXPECT_EQ(Playing(), 0);
    // With two teams, a second pass would bring the turn back to 1, so the extra wait shows that
    // it does not happen.
    Advance(3s);
    EXPECT_EQ(Playing(), 0);
    EXPECT_EQ(Scores(), "2.000 600");
    EXPECT_TRUE(Key("Q")->block->IsActive());

    // Luck brings no points, and a miss passes the turn.
    EXPECT_EQ(SpinTo({Lucky}), Lucky);
    Pick("K");
    EXPECT_EQ(Playing(), 1);

    // The last letters open every cell, and the teams are ranked in four rows.
    EXPECT_EQ(SpinTo({S100}), S100);
    Tap(Key("V"));
    // The ranking must open between 4.5 s and 4.6 s after the last letter, hence the pair of
    // checks around a 0.1 s step.
    Advance(4.5s);
    EXPECT_FALSE(IsShown("popUpEnd"));
    Advance(0.1s);
    EXPECT_TRUE(IsShown("popUpEnd"));
    Advance(1.5s);
    EXPECT_EQ(Cells().join(""), "XYYYZZWVV");
    QStringList rows;
    // Team two had 600 and gains 2 x 100 for the cells of V, which makes 800. The rows without a
    // team show 0, and scores here have no dot for thousands.
    for (BoxUser* row : Game().usersFinal)
        rows.append(row->textID->Text() + ":" + row->textScore->Text());
    EXPECT_EQ(rows.join(' '), "1:2000 2:800 3:0 4:0");
    Screenshot("wheel-ranking");

    // Replay starts clean, with the choice of teams.
    Tap("Chơi lại");
    EXPECT_TRUE(IsShown("popUpChooseUsers"));
    EXPECT_FALSE(IsShown("popUpEnd"));
    // Joined together, the texts leave a single 0, the value of the slice: the question is empty
    // and no team or cell is active until the teams are chosen again.
    EXPECT_EQ(TextOf("questionLabel") + TextOf("currentScoreTeam") + Scores() + Cells().join(""), "0");
    Advance(0.5s);
    Tap("3 đội");
    Advance(0.5s);
    EXPECT_EQ(Scores(), "0 0 0");
    EXPECT_EQ(Cells().join(""), "?????????");
    EXPECT_FALSE(Key("Q")->block->IsActive());
    EXPECT_TRUE(CanSpin());
}

TEST_F(FortuneWheelGameTest, LettersMatchWhateverTheirMarks)
{
    // Twelve cells. D opens Đ and đ for 2 x 100, then A opens â, Ă and Á for 3 x 100, which gives
    // 500. Cells show capitals with their marks, even where the answer was written small.
    PlayAnswer("ĐƯỜNG đâu ĂN CÁ");
    EXPECT_EQ(SpinTo({S100}), S100);
    Pick("D");
    EXPECT_EQ(Cells().join(""), "Đ????Đ??????");
    EXPECT_EQ(Scores(), "200 0");
    EXPECT_EQ(SpinTo({S100}), S100);
    Pick("A");
    EXPECT_EQ(Cells().join(""), "Đ????ĐÂ?Ă??Á");
    EXPECT_EQ(Scores(), "500 0");
    EXPECT_EQ(SpinTo({S100}), S100);
    Pick("U");
    EXPECT_EQ(Cells().join(""), "ĐƯ???ĐÂUĂ??Á");
    // Marks written apart from their letter are not folded.
    EXPECT_EQ(ItemCharAnswer::RemoveUnicode("Ắ ữ ỵ Đ"), "A u y D");
    EXPECT_EQ(ItemCharAnswer::RemoveUnicode(QString("e") + QChar(0x0301)), QString("e") + QChar(0x0301));
}

TEST_F(FortuneWheelGameTest, DividingCostsHalfForEachCellAndOnceForAMiss)
{
    // The letter picked after dividing, and what the team of 500 keeps at the ranking.
    const std::vector<std::pair<QString, QString>> cases{{"Y", "250"}, {"Z", "0"}, {"Q", "250"}, {"", "250"}};
    PlayAnswer("XY ZZ W");
    for (const auto& [letter, kept] : cases) {
        SCOPED_TRACE(letter.toStdString());
        EXPECT_EQ(SpinTo({S500}), S500);
        Pick("X");
        EXPECT_EQ(SpinTo({Divine}), Divine);
        if (!letter.isEmpty())
            Pick(letter);
        // The reveal charges a division only when no letter has paid for it yet.
        Tap("Đáp Án");
        Advance(4s);
        EXPECT_EQ(Cells().join(""), "XYZZW");
        EXPECT_TRUE(IsShown("popUpEnd"));
        EXPECT_EQ(Game().usersFinal[0]->textScore->Text(), kept);
        Tap("Học tiếp");
        EXPECT_EQ(PartIndex(), 2);
        // Going on to the next part and back starts the wheel part afresh, so the scores of one
        // case do not reach the next.
        Press(Qt::Key_Left);
        Advance(0.5s);
        Tap("2 đội");
        Advance(0.5s);
    }
}

TEST_F(FortuneWheelGameTest, ARevealOrReplayDuringASpinOrALetterScoresNothing)
{
    PlayAnswer("XY ZZ");
    SpinWheelManager& spin = *Game().spin;
    const auto rule = spin.conditionResult;
    // Set by hand instead of through SpinTo, which would wait for the wheel to stop, while this
    // test has to act during the spin.
    spin.conditionResult = [rule](int index) { return index == S500 && rule(index); };
    Tap("Quay");
    Advance(0.5s);
    Tap("Đáp Án");
    Tap("Đáp Án");
    // The second tap on the reveal adds no log line, so revealing is done once however often the
    // button is tapped.
    EXPECT_EQ(Logged("312321123"), 1);
    Advance(3s);
    EXPECT_TRUE(IsShown("popUpEnd"));
    // The ranking does not wait for the wheel, which is still turning 3.5 s after the start. The
    // replay below is what stops it.
    EXPECT_TRUE(spin.IsWheelSpinning());
    EXPECT_EQ(Game().usersFinal[0]->textScore->Text(), "0");
    Tap("Chơi lại");
    EXPECT_FALSE(spin.IsWheelSpinning());
    Advance(0.5s);
    Tap("2 đội");
    // Longer than the rest of the spin could need, so a late finish from the old game would show
    // up as a score, a slice value or open letters.
    Advance(10s);
    EXPECT_EQ(Scores(), "0 0");
    EXPECT_FALSE(CanPickLetters());
    EXPECT_TRUE(CanSpin());
    EXPECT_EQ(TextOf("currentScoreTeam"), "0");

    spin.conditionResult = rule;
    EXPECT_EQ(SpinTo({S500}), S500);
    Tap(Key("Z"));
    Advance(0.5s);
    Tap("Đáp Án");
    Advance(10s);
    // The two cells of Z at 500 would have made 1000, but a reveal half a second after the tap
    // comes before they count.
    EXPECT_EQ(Scores(), "0 0");
    EXPECT_EQ(Game().usersFinal[0]->textScore->Text(), "0");
    EXPECT_FALSE(IsShown("loseEffect"));
}

// Leaving the part in the middle of a spin must stop both the wheel and its sound, and must not
// leave the game blocked on return. The full spin at the end proves that the wheel still works.
TEST_F(FortuneWheelGameTest, AWheelLeftWhileTurningIsIdleWhenTheGameShowsAgain)
{
    PlayAnswer("XY ZZ");
    Tap("Quay");
    Advance(1s);
    EXPECT_TRUE(Game().spin->IsWheelSpinning());
    Press(Qt::Key_Right);
    EXPECT_EQ(PartIndex(), 2);
    EXPECT_THAT(PlayingSounds(), Not(Contains("sounds/tap")));
    Press(Qt::Key_Left);
    Settle();
    EXPECT_EQ(PartIndex(), 1);
    EXPECT_FALSE(Game().spin->IsWheelSpinning());
    EXPECT_TRUE(IsShown("popUpChooseUsers"));
    Advance(0.5s);
    Tap("1 đội");
    Advance(0.5s);
    EXPECT_EQ(Scores(), "0");
    EXPECT_EQ(SpinTo({S200}), S200);
    EXPECT_TRUE(CanPickLetters());
}

TEST_F(FortuneWheelGameTest, OnlyTheFirstTapOnTheTeamCountCounts)
{
    // Both answers have three letters, so the check on the cells holds whichever question is
    // asked.
    PlayPart("3", R"({"data":[{"q":"Một?","a":"MOT"},{"q":"Hai?","a":"HAI"}]})");
    Advance(0.5s);
    Screenshot("wheel-teams");
    Tap("2 đội");
    // Tapped at once, before the panel has had time to close. Three scores instead of two would
    // mean that this tap had counted too.
    Tap("3 đội");
    Advance(0.5s);
    EXPECT_EQ(Scores(), "0 0");
    EXPECT_EQ(Cells().join(""), "???");
    EXPECT_FALSE(IsShown("popUpChooseUsers"));
}

TEST_F(FortuneWheelGameTest, TheRulesExplainTheSlices)
{
    PlayAnswer("XY");
    Tap("Luật chơi");
    Advance(0.5s);
    EXPECT_TRUE(IsShown("popUpAttention"));
    EXPECT_TRUE(IsShown("Chia đôi"));
    Screenshot("wheel-rules");
    Tap("Đã hiểu");
    Advance(0.5s);
    EXPECT_FALSE(IsShown("popUpAttention"));
    EXPECT_EQ(Logged("ShowBoxAttention"), 1);
}

TEST_F(FortuneWheelGameTest, PartsWithoutAnswersAreSkipped)
{
    // Each skips itself once, and the part after it plays.
    AllowWarning("Cannot read the question file");
    // The slides are parts 0 and 4, with a blank answer, a file without data and a cut-off file
    // between them. One step forward from part 0 must therefore end on part 4, with the warning
    // logged for just one of the three.
    AddSlide();
    AddPart("3", {{"questions.json", R"({"data":[{"q":"Trống?","a":"   "}]})"}});
    AddPart("3", {{"questions.json", "{}"}});
    AddPart("3", {{"questions.json", "{\"data\": ["}});
    AddSlide();
    PlayLesson();
    Scene().NextPart();
    Settle();
    EXPECT_EQ(PartIndex(), 4);
    EXPECT_EQ(Logged("Cannot read the question file"), 1);
}

TEST_F(FortuneWheelGameTest, LongAnswersShrinkToFitTheirRow)
{
    // An answer within the limit gets 100 columns, enough for one row. "ABC DEF" would need 7
    // columns against a limit of 5, so rows hold one word and 3 columns do. A word is not broken,
    // so ABCDEFG takes 7 in spite of the limit.
    const std::vector<std::tuple<QString, int, int>> cases{
        {"XE", 5, 100}, {"XE ĐẠP", 14, 100}, {"ABC DEF GHI", 5, 3}, {"ABCDEFG HI", 5, 7}};
    for (const auto& [answer, limit, columns] : cases)
        EXPECT_EQ(BoxCharAnswer::ColumnsFor(answer, limit), columns) << answer.toStdString();

    PlayAnswer("AN TOÀN GIAO THÔNG LÀ HẠNH PHÚC CỦA MỌI NHÀ");
    Screenshot("wheel-long");
    const QQuickItem* box = Game().boxAnswer;
    const QRectF room = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
    for (const ItemCharAnswer* cell : Game().boxAnswer->GetItemsActive()) {
        const QRectF place = cell->mapRectToScene(QRectF(0, 0, cell->width(), cell->height()));
        // Both rectangles are compared in scene coordinates, so any shrinking of the cells is
        // taken into account. The margin of 1 absorbs rounding.
        EXPECT_TRUE(room.adjusted(-1, -1, 1, 1).contains(place));
    }
}

TEST_F(FortuneWheelGameTest, TheSampleLessonHasAWheel)
{
    PlayDemoPart("3");
    Tap("2 đội");
    Advance(0.5s);
    EXPECT_THAT(TextOf("questionLabel").toStdString(), testing::HasSubstr("?"));
    EXPECT_GE(Cells().size(), 4);
    for (const QString& cell : Cells())
        EXPECT_EQ(cell, "?");
    Screenshot("wheel-demo");
    EXPECT_EQ(SpinTo({S200}), S200);
    Screenshot("wheel-demo-spun");
}

TEST_F(FortuneWheelGameTest, APointsSliceThatIsNoNumberIsWorthNothing)
{
    WheelSlice slice;
    // More than one leading plus is accepted, as "++5" shows. A fraction is not cut down to its
    // whole part: "3.5" is worth 0, not 3.
    for (const auto& [value, points] : std::vector<std::pair<QString, int>>{
             {"+300", 300}, {"++5", 5}, {"150", 150}, {"Nhân đôi", 0}, {"", 0}, {"3.5", 0}}) {
        slice.value = value;
        EXPECT_EQ(slice.Points(), points) << value.toStdString();
    }
}

// Builds a small scene with one effect in it. The effect starts hidden, so a test can attach its
// signal spies or change the burst before SetActive(true) sets it off.
class WheelEffectsTest : public AppTest
{
protected:
    // An effect over a holder, with a burst of a second unless `particles` is false.
    ParticleSystemAutoDestroy* ShowEffect(const QString& settings, bool particles = true)
    {
        // A lifetime without spread makes all the particles die together at 1 s, which lets the
        // tests predict the end of the effect to within a frame or so.
        const QString burst = particles ? R"(ParticleSystem {
                count: 4; lifetime: 1; lifetimeSpread: 0; speed: 100
                delegate: Component { Rectangle { width: 8; height: 8 } }
            })"
                                        : "";
        Show(QString(R"(import Zor.Games.Wheel; SceneObject {
            objectName: "holder"; localX: -300; localY: 100; width: 600; height: 400; scaleX: 0.5; scaleY: 0.5
            ParticleSystemAutoDestroy {
                visible: false; localX: 100; localY: 50; width: 200; height: 100; %1
                %2
            }
        })")
                 .arg(settings, burst)
                 .toUtf8());
        return Find<ParticleSystemAutoDestroy>();
    }
};

TEST_F(WheelEffectsTest, AnEffectEndsOnceWithItsLastParticleOrItsTimeAndIsHiddenOrDestroyed)
{
    const struct
    {
        QString settings;
        bool particles;
        double end;
        bool destroyed;
    } cases[] = {
        {"", true, 1, false},
        {"forceDestroyAfter: 0.4", true, 0.4, false},
        {"forceDestroyAfter: 0.4; isDestroy: true", false, 0.4, true},
        {"isDestroy: true", true, 1, true},
    };
    for (const auto& c : cases) {
        // The pointer turns null when the effect is deleted, which is how the test tells destroyed
        // effects from hidden ones.
        const QPointer<ParticleSystemAutoDestroy> effect = ShowEffect(c.settings, c.particles);
        const QSignalSpy started(effect, &ParticleSystemAutoDestroy::effectStarted);
        const QSignalSpy ended(effect, &ParticleSystemAutoDestroy::effectEnded);
        effect->SetActive(true);
        EXPECT_EQ(started.size(), 1);
        EXPECT_EQ(effect->Particles() != nullptr, c.particles);
        // The checks stand 0.02 s before and after the expected end. For 0.4 s that means still
        // active at 0.38 s and ended by 0.42 s.
        Advance(std::chrono::duration<double>(c.end - 0.02));
        EXPECT_TRUE(effect->IsActive()) << c.settings.toStdString();
        EXPECT_EQ(ended.size(), 0);
        Advance(0.04s);
        EXPECT_EQ(ended.size(), 1) << c.settings.toStdString();
        Settle();
        EXPECT_EQ(effect.isNull(), c.destroyed) << c.settings.toStdString();
        // The effects that survive are the two with a burst, so Particles() is not null here. The
        // one forced to end at 0.4 s must also drop particles that had 0.6 s left.
        if (effect) {
            EXPECT_FALSE(effect->IsActive());
            EXPECT_EQ(effect->Particles()->LiveParticles(), 0);
        }
        // Runs past the natural end of the burst at 1 s, so an effect ended early by its time
        // limit would be caught ending a second time.
        Advance(2s);
        EXPECT_EQ(ended.size(), 1);
        // Clears the scene, so that the next ShowEffect finds its own effect and not the one from
        // this case.
        DestroyItem(FindItem("holder"));
        Settle();
    }

    // A burst that throws nothing ends the effect in the next frame.
    auto* effect = ShowEffect("");
    effect->Particles()->count = 0;
    const QSignalSpy ended(effect, &ParticleSystemAutoDestroy::effectEnded);
    effect->SetActive(true);
    Advance(0.02s);
    EXPECT_EQ(ended.size(), 1);
}

TEST_F(WheelEffectsTest, AnEffectLeavesItsParentWhereItIsOnScreenOrGoesToTheCentreOfAnother)
{
    const QPointer<ParticleSystemAutoDestroy> effect = ShowEffect("");
    auto* holder = Find<SceneObject>("holder");
    effect->SetActive(true);
    // Measured anew at each call, so the same expression serves before and after the change of
    // parent.
    const auto onScreen = [&] { return effect->mapRectToScene(effect->boundingRect()); };
    const QRectF before = onScreen();

    effect->DetachFromParent();
    EXPECT_EQ(effect->parentItem(), &Scenes::Root());
    EXPECT_NEAR(onScreen().center().x(), before.center().x(), 0.01);
    EXPECT_NEAR(onScreen().center().y(), before.center().y(), 0.01);
    // The holder is drawn at half scale, so an effect that moved to the root without allowing for
    // it would show twice as wide.
    EXPECT_NEAR(onScreen().width(), before.width(), 0.01);
    EXPECT_TRUE(effect->IsActiveInHierarchy());
    // It outlives the object it was shown on, and still ends by itself.
    DestroyItem(holder);
    Settle();
    ASSERT_TRUE(effect);
    Advance(1.1s);
    EXPECT_FALSE(effect->IsActive());

    auto* target = Show<SceneObject>(R"(SceneObject { localX: 200; localY: -100; width: 300; height: 300 })");
    effect->SetParent(target);
    EXPECT_EQ(effect->parentItem(), target);
    // The local position is counted from the centre of the parent, so (0, 0) puts the effect in
    // the middle of the target. Unlike detaching, this gives up its old place on screen.
    EXPECT_EQ(effect->LocalPosition(), QPointF(0, 0));
    EXPECT_NEAR(onScreen().center().x(), target->mapRectToScene(target->boundingRect()).center().x(), 0.01);
    // A null parent means the root of the scene, so destroying the target afterwards must not take
    // the effect with it.
    effect->SetParent(nullptr);
    EXPECT_EQ(effect->parentItem(), &Scenes::Root());
    DestroyItem(target);
    Settle();
    EXPECT_TRUE(effect);
}

} // namespace
