// ComposeFrame: the queue it leaves, read back layer by layer.
#include "screensaver/scene/FrameComposer.h"

#include <gtest/gtest.h>

namespace mironea::scene {
namespace {

using Sprite = gfx::SpriteQueue::Sprite;

// Fixture: SetUp gives every texture the size the expected positions are computed from. It fills
// every cell and every text line, so a default Compose draws every layer once. Sprites are told
// apart by the address of the texture they use.
class ComposeFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The 800 × 600 size matches the scene width and height that the centring and bottom-edge
        // expectations below are computed from.
        textures_.BackgroundTexture.SetSize(800, 600);
        textures_.LeafTexture.SetSize(50, 50);
        for (auto& cell : textures_.CellTextures)
            cell.SetSize(27, 28);
        for (auto& snail : textures_.SnailTextures)
            snail.SetSize(320, 30);
        // The two collected lines are 300 and 301 wide, so each has its own width and each failure
        // message can tell them apart.
        for (int i = 0; i < 2; ++i) {
            textures_.CollectedLineTextures[i].SetSize(300 + i, 21);
            textures_.CollectedLineBoxTextures[i].SetSize(300 + i, 21);
        }
        // The written-form widths are 500, 400 and 300, so centred in 800 they start at 150, 200
        // and 250. With a height of 38 and a 3-pixel gap, their rows are 41 apart.
        for (int i = 0; i < 3; ++i) {
            textures_.WrittenFormTextures[i].SetSize(500 - 100 * i, 38);
            textures_.WrittenFormBoxTextures[i].SetSize(500 - 100 * i, 38);
        }
        // A width of 201 makes the centring odd: (800 - 201) / 2 truncates to 299.
        textures_.MusicTitleTexture.SetSize(201, 28);
        for (int r = 0; r < play::GridSize; ++r) {
            for (int c = 0; c < play::GridSize; ++c) {
                state_.Board[r][c].Ch = u"あ";
                // Each character flies 11 right and 12 below its leaf corner, so a character
                // sprite drawn at its leaf, rather than at its flight position, would fail the
                // position checks.
                state_.Flights[r][c].CurX = layout_.Board.Leaf({r, c}).X + 11;
                state_.Flights[r][c].CurY = layout_.Board.Leaf({r, c}).Y + 12;
            }
        }
        state_.CollectedLine = {u"いそがば", u"まわれ"};
        state_.ShownWrittenForm = u"急がば回れ";
        state_.WrittenFormLine = {u"急が", u"ば回", u"れ"};
    }

    // musicOn defaults to true, so the music title is drawn unless a case turns it off.
    void Compose(bool musicOn = true) { composer_.ComposeFrame(state_, layout_, textures_, queue_, musicOn); }
    // Matches on texture pointer identity and keeps queue order, so index r * 9 + c of the leaf
    // list is the leaf of row r, column c.
    std::vector<const Sprite*> SpritesOf(const gfx::Texture& texture) const
    {
        std::vector<const Sprite*> found;
        for (const Sprite& s : queue_.Sprites())
            if (s.Texture == &texture)
                found.push_back(&s);
        return found;
    }
    // EXPECT rather than ASSERT lets the test go on after a count other than one. When nothing
    // matches, the queue's first sprite is handed back so the caller still has a reference.
    const Sprite& OnlySpriteOf(const gfx::Texture& texture) const
    {
        const std::vector<const Sprite*> found = SpritesOf(texture);
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? queue_.Sprites().front() : *found.front();
    }

    play::GameState state_;
    // 50 x 50 leaves and collected lines 21 pixels high, as the textures above.
    const SceneLayout layout_ = LayOutScene(50, 50, 21);
    TextureInventory textures_;
    gfx::SpriteQueue queue_;
    FrameComposer composer_;
};

// The painter order is: the background, 81 leaves, 81 characters, then box before text for each of
// 2 collected lines, the snail, the title, and box before text for each of 3 written-form lines.
// That is 1 + 81 + 81 + 4 + 1 + 1 + 6 = 175 sprites. Collected-line text is drawn with alpha 0xBB,
// and the title and written forms are tinted.
TEST_F(ComposeFrameTest, QueuesEveryLayerInPainterOrderWithItsColour)
{
    Compose();
    std::vector<std::pair<const gfx::Texture*, std::uint32_t>> expected;
    expected.emplace_back(&textures_.BackgroundTexture, 0xFFFFFFFF);
    for (int i = 0; i < play::CellCount; ++i)
        expected.emplace_back(&textures_.LeafTexture, 0xFFFFFFFF);
    for (const auto& cell : textures_.CellTextures)
        expected.emplace_back(&cell, 0xFFFFFFFF);
    for (int i = 0; i < 2; ++i) {
        expected.emplace_back(&textures_.CollectedLineBoxTextures[i], 0xFFFFFFFF);
        expected.emplace_back(&textures_.CollectedLineTextures[i], 0xBBFFFFFF);
    }
    expected.emplace_back(&textures_.SnailTextures[0], 0xFFFFFFFF);
    expected.emplace_back(&textures_.MusicTitleTexture, 0xFF7DCBE8);
    for (int i = 0; i < 3; ++i) {
        expected.emplace_back(&textures_.WrittenFormBoxTextures[i], 0xFFFFFFFF);
        expected.emplace_back(&textures_.WrittenFormTextures[i], 0xFFF1F585);
    }
    // Asserting the count first keeps the indexing into the queue below in range.
    ASSERT_EQ(queue_.Count(), 175);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Sprite& sprite = queue_.Sprites()[i];
        EXPECT_EQ(sprite.Texture, expected[i].first) << "sprite " << i;
        // Every one of a sprite's vertices must carry the same colour.
        for (const auto& v : sprite.Vertices)
            EXPECT_EQ(v.Argb, expected[i].second) << "sprite " << i;
    }
}

// A cleared cell still gets its leaf but no character. Leaf 2 * 9 + 3 = 21 lies at x = 3 × 50 +
// 175 = 325 and y = 70 + 2 × 50 = 170. Cell [8][8] is texture 80.
TEST_F(ComposeFrameTest, LeavesAtTheirCellsAndCharactersAtTheirFlightPositions)
{
    state_.Board[2][3].Ch.clear();
    state_.Board[8][8].Ch.clear();
    Compose();
    EXPECT_EQ(SpritesOf(textures_.LeafTexture).size(), 81u);
    const std::vector<const Sprite*> leaves = SpritesOf(textures_.LeafTexture);
    EXPECT_EQ(leaves[2 * 9 + 3]->X, static_cast<float>(50 * 3 + (800 - 9 * 50) / 2));
    EXPECT_EQ(leaves[2 * 9 + 3]->Y, static_cast<float>(70 + 2 * 50));
    EXPECT_TRUE(SpritesOf(textures_.CellTextures[2 * 9 + 3]).empty());
    EXPECT_TRUE(SpritesOf(textures_.CellTextures[80]).empty());
    const Sprite& cell = OnlySpriteOf(textures_.CellTextures[1 * 9 + 7]);
    // A character is placed at its flight's current position, not at its home in the cell.
    EXPECT_EQ(cell.X, static_cast<float>(state_.Flights[1][7].CurX));
    EXPECT_EQ(cell.Y, static_cast<float>(state_.Flights[1][7].CurY));
}

// Each case changes one condition. Music off drops the title. An empty second collected line drops
// its text and box (4 to 2). An empty shown written form drops all six written-form sprites, even
// though the written-form lines stay filled. An empty third written-form line drops only its pair
// (6 to 4).
TEST_F(ComposeFrameTest, HiddenLinesAndTheTitleAreNotDrawn)
{
    struct Case {
        const char* name;
        bool musicOn;
        std::u16string line1;
        std::u16string shown;
        std::u16string formLine2;
        int titles, lineSprites, formSprites;
    };
    const Case cases[] = {
        {"all shown", true, u"まわれ", u"急がば回れ", u"れ", 1, 4, 6},
        {"music off", false, u"まわれ", u"急がば回れ", u"れ", 0, 4, 6},
        {"second line empty", true, u"", u"急がば回れ", u"れ", 1, 2, 6},
        {"written form cleared", true, u"まわれ", u"", u"れ", 1, 4, 0},
        {"third form line empty", true, u"まわれ", u"急がば回れ", u"", 1, 4, 4},
    };
    for (const Case& c : cases) {
        // Every case sets all three fields, so nothing left over from the previous case leaks into
        // the next.
        state_.CollectedLine[1] = c.line1;
        state_.ShownWrittenForm = c.shown;
        state_.WrittenFormLine[2] = c.formLine2;
        Compose(c.musicOn);
        int lineSprites = 0;
        int formSprites = 0;
        for (int i = 0; i < 2; ++i)
            lineSprites += static_cast<int>(SpritesOf(textures_.CollectedLineTextures[i]).size()
                + SpritesOf(textures_.CollectedLineBoxTextures[i]).size());
        for (int i = 0; i < 3; ++i)
            formSprites += static_cast<int>(SpritesOf(textures_.WrittenFormTextures[i]).size()
                + SpritesOf(textures_.WrittenFormBoxTextures[i]).size());
        EXPECT_EQ(static_cast<int>(SpritesOf(textures_.MusicTitleTexture).size()), c.titles) << c.name;
        EXPECT_EQ(lineSprites, c.lineSprites) << c.name;
        EXPECT_EQ(formSprites, c.formSprites) << c.name;
        // The counts above are meant to see one frame's sprites, so the queue is emptied before
        // the next case.
        queue_.Clear();
    }
}

// Collected lines start at x 2. The second line sits 21 + 3 + 3 = 27 down: one line height plus
// the gaps. The title is centred at 299 and sits 3 above the bottom (600 - 28 - 3 = 569). Each box
// shares its text's corner.
TEST_F(ComposeFrameTest, TextsArePlacedAndCentred)
{
    struct Case {
        const gfx::Texture* texture;
        float x, y;
    };
    const Case cases[] = {
        {&textures_.CollectedLineBoxTextures[0], 2, 3},
        {&textures_.CollectedLineTextures[0], 2, 3},
        {&textures_.CollectedLineTextures[1], 2, 21 + 3 + 3},
        {&textures_.MusicTitleTexture, (800 - 201) / 2, 600 - 28 - 3},
        {&textures_.WrittenFormBoxTextures[0], 150, 250},
        {&textures_.WrittenFormTextures[0], 150, 250},
        {&textures_.WrittenFormTextures[1], 200, 250 + 41},
        {&textures_.WrittenFormTextures[2], 250, 250 + 82},
    };
    Compose();
    for (const Case& c : cases) {
        const Sprite& sprite = OnlySpriteOf(*c.texture);
        EXPECT_EQ(sprite.X, c.x) << c.texture->Width();
        EXPECT_EQ(sprite.Y, c.y) << c.texture->Width();
        // Vertex 3 is the far corner, so its x offset equals the texture's full width.
        EXPECT_EQ(sprite.Vertices[3].Dx, static_cast<float>(c.texture->Width()));
    }
}

// The title is not clamped to the scene, so its X goes negative and it overhangs both sides by the
// same amount.
TEST_F(ComposeFrameTest, ATitleWiderThanTheSceneOverhangsBothEdgesEqually)
{
    textures_.MusicTitleTexture.SetSize(901, 28);
    Compose();
    EXPECT_EQ(OnlySpriteOf(textures_.MusicTitleTexture).X, -50.0f); // (800 - 901) / 2, toward zero
}

// Facing picks the sheet (Right 0, Left 1), and the frame picks an eighth of its width. Frame 3
// spans u 0.375 to 0.5. The quad is 320 / 8 = 40 wide and 30 high, placed 10 right and 5 below the
// leaf of its cell.
TEST_F(ComposeFrameTest, TheSnailShowsTheEighthOfItsFacingsStripThatItsFrameNames)
{
    struct Case {
        int frame;
        play::Facing facing;
        int sheet;
    };
    const Case cases[] = {{0, play::Facing::Right, 0}, {1, play::Facing::Right, 0}, {3, play::Facing::Left, 1},
        {7, play::Facing::Left, 1}};
    for (const Case& c : cases) {
        state_.SnailFrame = c.frame;
        state_.SnailFrameTicks = 4;
        state_.SnailFacing = c.facing;
        state_.SnailCell = {3, 6};
        Compose();
        // Composing must only read the animation state: neither the frame nor its tick count may
        // change.
        EXPECT_EQ(state_.SnailFrame, c.frame) << "drawing leaves the cycle alone";
        EXPECT_EQ(state_.SnailFrameTicks, 4);
        ASSERT_TRUE(SpritesOf(textures_.SnailTextures[1 - c.sheet]).empty());
        const Sprite& snail = OnlySpriteOf(textures_.SnailTextures[c.sheet]);
        EXPECT_EQ(snail.X, static_cast<float>(layout_.Board.Leaf({3, 6}).X + 10));
        EXPECT_EQ(snail.Y, static_cast<float>(layout_.Board.Leaf({3, 6}).Y + 5));
        const float u0 = c.frame / 8.0f;
        const float u1 = (c.frame + 1) / 8.0f;
        // Vertices run top-left, top-right, bottom-left, bottom-right. V spans the whole sheet
        // height.
        const float expected[4][4] = {{0, 0, u0, 0}, {40, 0, u1, 0}, {0, 30, u0, 1}, {40, 30, u1, 1}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(snail.Vertices[i].Dx, expected[i][0]);
            EXPECT_EQ(snail.Vertices[i].Dy, expected[i][1]);
            EXPECT_FLOAT_EQ(snail.Vertices[i].U, expected[i][2]) << "frame " << c.frame << " vertex " << i;
            EXPECT_EQ(snail.Vertices[i].V, expected[i][3]);
        }
        queue_.Clear();
    }
}

} // namespace
} // namespace mironea::scene
