// Draws the proverbs of a board from the catalogue and keeps the used flags.
//
// Two rules keep every board at exactly 80 characters in at most 20 proverbs, whatever the
// added entries look like:
// - A drawn proverb is taken only when the slots left after it can still complete the board
//   with the longest readings of the catalogue. Built-in readings are 5 to 17 characters long,
//   so with them this never turns a proverb down.
// - When the pool a draw uses has no such proverb left unused, the used flags of that pool are
//   cleared (except for this board's proverbs) and the draw goes on; when even the whole pool
//   cannot complete the board, the draw widens to the whole catalogue.
#include "screensaver/play/ProverbChooser.h"

#include <algorithm>

namespace mironea::play {

namespace {

constexpr int FewUnusedLeft = 10;

} // namespace

ProverbChooser::ProverbChooser(GameState& state, const catalogue::Catalogue& catalogue, common::Random& random)
    : state_(state)
    , catalogue_(catalogue)
    , random_(random)
{
    state_.BuiltinUsed.resize(catalogue::Catalogue::BuiltinCount + 1, false);
    state_.AddedUsed.resize(catalogue_.AddedCount(), false);

    for (int number = 1; number <= LastNumber(Pool::All); ++number)
        longestFirst_.push_back(number);
    std::stable_sort(longestFirst_.begin(), longestFirst_.end(),
        [this](int a, int b) { return ReadingLength(a) > ReadingLength(b); });

    int longestTotal = 0;
    for (int i = 0; i < MaxBoardProverbs && i < static_cast<int>(longestFirst_.size()); ++i)
        longestTotal += ReadingLength(longestFirst_[i]);
    catalogueFillsBoard_ = longestTotal >= BoardCharacters;
}

void ProverbChooser::ResetUsedFlags()
{
    // A new board begins: the last board's proverbs no longer count as on the board.
    state_.BoardProverbs.fill(0);
    state_.BoardProverbCount = 0;
    const int addedCount = catalogue_.AddedCount();
    if (PreferAddedActive() && state_.AddedUsedCount >= addedCount - FewUnusedLeft)
        ReleasePool(Pool::Added);
    if (state_.BuiltinUsedCount + state_.AddedUsedCount
        >= addedCount + catalogue::Catalogue::BuiltinCount - FewUnusedLeft)
        ReleasePool(Pool::All);
}

int ProverbChooser::ChooseProverbs()
{
    int sum = 0;
    while (sum < BoardCharacters && state_.BoardProverbCount < MaxBoardProverbs) {
        const int number = DrawProverb(sum);
        SetUsed(number, true);
        sum += ReadingLength(number);
        state_.BoardProverbs[state_.BoardProverbCount++] = number;
    }
    return sum;
}

int ProverbChooser::DrawProverb(int sum)
{
    Pool pool = PoolForNextSlot();
    if (!PoolHasCandidate(pool, sum))
        ReleasePool(pool);
    if (!PoolHasCandidate(pool, sum)) {
        pool = Pool::All;
        if (!PoolHasCandidate(pool, sum))
            ReleasePool(pool);
    }
    int number = 0;
    do
        number = DrawFrom(pool);
    while (!IsCandidate(number, sum));
    return number;
}

ProverbChooser::Pool ProverbChooser::PoolForNextSlot() const
{
    if (!PreferAddedActive())
        return Pool::All;
    return state_.BoardProverbCount < catalogue_.AddedCount() ? Pool::Added : Pool::Builtin;
}

int ProverbChooser::DrawFrom(Pool pool)
{
    const int first = FirstNumber(pool);
    return first + random_.Next(LastNumber(pool) - first + 1);
}

bool ProverbChooser::IsCandidate(int number, int sum) const
{
    return !IsUsed(number) && BoardCanBeFilled(number, sum);
}

bool ProverbChooser::PoolHasCandidate(Pool pool, int sum) const
{
    for (int number = FirstNumber(pool); number <= LastNumber(pool); ++number) {
        if (IsCandidate(number, sum))
            return true;
    }
    return false;
}

// Clears the used flags of a pool, keeping those of the proverbs already on this board.
void ProverbChooser::ReleasePool(Pool pool)
{
    for (int number = FirstNumber(pool); number <= LastNumber(pool); ++number) {
        if (IsUsed(number) && !OnBoard(number))
            SetUsed(number, false);
    }
}

// Whether the board reaches 80 characters with this proverb and, in the slots left after it,
// the longest readings not on the board. A catalogue that cannot fill any board skips the test.
bool ProverbChooser::BoardCanBeFilled(int number, int sum) const
{
    if (!catalogueFillsBoard_)
        return true;
    int missing = BoardCharacters - sum - ReadingLength(number);
    int slotsLeft = MaxBoardProverbs - state_.BoardProverbCount - 1;
    for (int other : longestFirst_) {
        if (missing <= 0 || slotsLeft == 0)
            break;
        if (other == number || OnBoard(other))
            continue;
        missing -= ReadingLength(other);
        --slotsLeft;
    }
    return missing <= 0;
}

bool ProverbChooser::IsUsed(int number) const
{
    if (number >= catalogue::Catalogue::FirstAddedNumber)
        return state_.AddedUsed[number - catalogue::Catalogue::FirstAddedNumber];
    return state_.BuiltinUsed[number];
}

void ProverbChooser::SetUsed(int number, bool used)
{
    const int change = used ? 1 : -1;
    if (number >= catalogue::Catalogue::FirstAddedNumber) {
        state_.AddedUsed[number - catalogue::Catalogue::FirstAddedNumber] = used;
        state_.AddedUsedCount += change;
    } else {
        state_.BuiltinUsed[number] = used;
        state_.BuiltinUsedCount += change;
    }
}

bool ProverbChooser::OnBoard(int number) const
{
    const auto begin = state_.BoardProverbs.begin();
    return std::find(begin, begin + state_.BoardProverbCount, number) != begin + state_.BoardProverbCount;
}

int ProverbChooser::ReadingLength(int number) const
{
    return catalogue_.ReadingLength(number);
}

int ProverbChooser::FirstNumber(Pool pool) const
{
    return pool == Pool::Added ? catalogue::Catalogue::FirstAddedNumber : 1;
}

int ProverbChooser::LastNumber(Pool pool) const
{
    return pool == Pool::Builtin ? catalogue::Catalogue::BuiltinCount
                                 : catalogue::Catalogue::FirstAddedNumber - 1 + catalogue_.AddedCount();
}

bool ProverbChooser::PreferAddedActive() const
{
    return state_.PreferAdded && catalogue_.AddedCount() > 0;
}

} // namespace mironea::play
