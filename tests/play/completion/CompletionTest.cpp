// Completing a proverb: the growing collected text, display and speech, the rests that follow.
#include "tests/play/support/HandBoard.h"

#include <gtest/gtest.h>

namespace mironea::play::testing {
namespace {

// Lays hand-made boards at the moment a proverb is completed and ticks the game on a fake host to
// watch what follows. LayAfterFirstProverb leaves slot 1 just completed and slot 0's reading on
// row 0, with a walk already planned. The tests then follow the last proverb's pickups through its
// display, its speech and the end of the board. The host records renders, presented frames, sounds
// and spoken text, and its clock is the time the rests are measured against.
constexpr int SpeechMillis = 1500;
// The catalogue number of the entry whose reading the first test checks.
constexpr int Tamanikizu = 4;

// Two proverbs, as right after slot 1 was completed: slot 0 lies along row 0 and the snail stands
// on the cell of slot 1's last pickup.
void LayAfterFirstProverb(HandBoard& board, int secondNumber, PickFrom pickDirection)
{
    board.Clear();
    // Slot 0 holds the proverb still to be collected. Slot 1 holds built-in proverb 1, already
    // completed, whose reading stands as the collected text.
    board.state.BoardProverbs = {secondNumber, 1};
    board.state.BoardProverbCount = 2;
    board.state.CompletedCount = 1;
    board.state.PickDirection = pickDirection;
    board.state.ProverbJustCompleted = true;
    board.state.Collected = board.catalogue.Entry(1).Reading;
    const std::u16string& reading = board.catalogue.Entry(secondNumber).Reading;
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < reading.size(); ++i)
        cells.push_back({0, static_cast<int>(i)});
    board.Put(0, reading, cells);
    // Slot 1's cell at (3, 3) keeps its slot and position, so the walk starts from a cell of the
    // completed proverb.
    board.state.Board[3][3].Slot = 1;
    board.state.Board[3][3].Pos = 1;
    board.PutSnail({3, 3});
    // The clock starts above zero, so the tests can use 0 to mean "not recorded yet".
    board.host.clock = 10000;
    board.host.speechMillis = SpeechMillis;
    board.game.PlanNextWalk();
    // PlanNextWalk runs before the walk is enabled, so the first step follows a planned path to
    // slot 0's next character.
    board.state.WalkEnabled = true;
}

TEST(CompletionTest, PrependingCollectsTheProverbFromItsEnd)
{
    HandBoard board;
    ASSERT_EQ(board.catalogue.Entry(Tamanikizu).Reading, u"たまにきず");
    LayAfterFirstProverb(board, Tamanikizu, PickFrom::End);

    // BoardEndTime is set once all five characters have been collected.
    ASSERT_TRUE(board.TickUntil([&] { return board.state.BoardEndTime != 0; }));
    // Picking from the end prepends each character, so the line grows from the last character back
    // to the first.
    const std::vector<std::u16string> expected{u"ず", u"きず", u"にきず", u"まにきず", u"たまにきず"};
    EXPECT_EQ(board.host.firstLineRenders, expected);
    EXPECT_EQ(board.state.ShownWrittenForm, board.catalogue.Entry(Tamanikizu).WrittenForm);
    EXPECT_EQ(board.host.spoken, std::vector<std::u16string>{board.catalogue.Entry(Tamanikizu).SpeechText});
    // The voice learns the words it says from the written form.
    EXPECT_EQ(board.host.spokenWrittenForms, std::vector<std::u16string>{board.catalogue.Entry(Tamanikizu).WrittenForm});
    EXPECT_EQ(board.state.CompletedCount, 2);
    // A finished board stops the walk until the next board is set up.
    EXPECT_FALSE(board.state.WalkEnabled);
}

TEST(CompletionTest, TheCompleteProverbIsPresentedBeforeItIsSpokenAndCountsAsAFrame)
{
    HandBoard board;
    LayAfterFirstProverb(board, Tamanikizu, PickFrom::Start);
    const catalogue::ProverbEntry& entry = board.catalogue.Entry(Tamanikizu);
    int framesBefore = 0;
    ASSERT_TRUE(board.TickUntil([&] {
        // This is updated on every tick, so when the flight starts it holds the frame count of the
        // tick that picked the fifth character up.
        framesBefore = board.state.SnailFrame * 10 + board.state.SnailFrameTicks;
        return board.state.Flights[0][4].Flying;
    }));
    ASSERT_TRUE(board.TickUntil([&] { return !board.state.Flights[0][4].Flying; }));

    ASSERT_EQ(board.host.presented.size(), 1u);
    const FakeHost::PresentedFrame& frame = board.host.presented.front();
    EXPECT_EQ(frame.collected, entry.Reading);
    EXPECT_EQ(frame.writtenForm[0], entry.WrittenForm);
    // Nothing had been spoken when the frame was presented, so the whole proverb is on screen
    // before the speech starts.
    EXPECT_EQ(frame.spokenBefore, 0u);
    EXPECT_EQ(board.host.spoken, std::vector<std::u16string>{entry.SpeechText});
    // The flight's ticks after the one that picked the character up, and the frame presented at once.
    const int framesAfter = board.state.SnailFrame * 10 + board.state.SnailFrameTicks;
    // The frame counter wraps at 80, hence the offset and the modulo. For example, 78 before and 5
    // after give (5 - 78 + 80) % 80 = 7.
    EXPECT_EQ((framesAfter - framesBefore + 80) % 80, board.game.FlightFrames() - 1 + 1);
}

TEST(CompletionTest, TheCompletedProverbStaysOnTheLineUntilTheNextCharacterLands)
{
    HandBoard board;
    LayAfterFirstProverb(board, Tamanikizu, PickFrom::Start);
    // This is proverb 1's reading as laid out on the line when slot 1 was completed.
    const std::u16string completed = board.state.CollectedLine[0];
    board.state.ShownWrittenForm = board.catalogue.Entry(1).WrittenForm;

    // The first sound comes with the next pickup. By then the collected text and the written form
    // are cleared, but the line still shows the old proverb.
    ASSERT_TRUE(board.TickUntil([&] { return !board.host.sounds.empty(); }));
    EXPECT_EQ(board.state.Collected, u"");
    EXPECT_EQ(board.state.CollectedLine[0], completed);
    EXPECT_EQ(board.state.ShownWrittenForm, u"");
    ASSERT_TRUE(board.TickUntil([&] { return board.state.WalkEnabled; }));
    // Once the walk resumes, the picked character has landed and has replaced the old proverb on
    // the line.
    EXPECT_EQ(board.state.CollectedLine[0], u"た");
}

TEST(CompletionTest, TheNextBoardComes3SecondsAfterTheSpeechEnded)
{
    HandBoard board;
    LayAfterFirstProverb(board, Tamanikizu, PickFrom::Start);
    std::uint32_t spokenAt = 0;
    ASSERT_TRUE(board.TickUntil([&] {
        // Records the clock when the speech is first heard; the board's end time must be stamped
        // with this same time.
        if (board.host.spoken.size() == 1 && spokenAt == 0)
            spokenAt = board.host.clock;
        return board.state.BoardEndTime != 0;
    }));
    EXPECT_EQ(board.state.BoardEndTime, spokenAt);

    board.host.sounds.clear();
    ASSERT_TRUE(board.TickUntil([&] { return !board.host.sounds.empty(); }));
    EXPECT_EQ(board.host.sounds, std::vector<Sound>{Sound::BoardStart});
    // The next board starts exactly 3000 ms after the speech, with all completion state reset and
    // the first step another 3000 ms away.
    EXPECT_EQ(board.host.clock, spokenAt + 3000);
    EXPECT_EQ(board.state.BoardEndTime, 0u);
    EXPECT_EQ(board.state.ShownWrittenForm, u"");
    EXPECT_EQ(board.state.CompletedCount, 0);
    EXPECT_FALSE(board.state.ProverbJustCompleted);
    EXPECT_EQ(board.state.NextStepTime, board.host.clock + 3000);
}

TEST(CompletionTest, AnEntryWithoutSpeechIsShownAndTheWalkResumesAfterTheRest)
{
    // An added entry whose speech text is cleared, so completing it gives nothing to speak.
    catalogue::ProverbEntry silent = AddedEntry(5);
    silent.SpeechText.clear();
    HandBoard board({silent});
    board.Clear();
    board.state.BoardProverbs = {1, catalogue::Catalogue::FirstAddedNumber};
    board.state.BoardProverbCount = 2;
    board.state.PickDirection = PickFrom::Start;
    // Proverb 1 lies along row 5 and the silent entry along row 0, with only the silent entry's
    // fifth character left to pick.
    board.Put(0, board.catalogue.Entry(1).Reading, {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}});
    board.Put(1, silent.Reading, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
    for (int col = 0; col < 4; ++col)
        board.state.Board[0][col].Ch.clear(); // picked already
    board.state.Collected = silent.Reading.substr(0, 4);
    board.PutSnail({0, 3});
    board.host.clock = 10000;
    board.game.PlanNextWalk();
    // The first step is due at once.
    board.state.NextStepTime = board.host.clock;
    board.state.WalkEnabled = true;

    std::uint32_t landedAt = 0;
    ASSERT_TRUE(board.TickUntil([&] {
        if (board.state.CompletedCount == 1 && landedAt == 0)
            landedAt = board.host.clock;
        // Leaving row 0 is the first step of the walk that follows the completion.
        return board.state.SnailCell.Row != 0;
    }));
    EXPECT_TRUE(board.host.spoken.empty());
    EXPECT_EQ(board.host.presentedFrames, 1);
    EXPECT_EQ(board.state.WrittenFormLine[0], silent.WrittenForm);
    // The walk waits the 3000 ms rest after the landing, then one StepInterval more before the
    // snail moves.
    EXPECT_EQ(board.host.clock, landedAt + 3000 + board.state.StepInterval);
}

} // namespace
} // namespace mironea::play::testing
