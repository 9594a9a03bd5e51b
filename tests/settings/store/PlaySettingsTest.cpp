// The speed, pickup order and preference for added proverbs that the screensaver starts with.
#include "SettingsFolder.h"

#include "screensaver/settings/PlaySettings.h"
#include "screensaver/settings/SettingsFiles.h"

namespace mironea::settings {
namespace {

using PlaySettingsTest = SettingsFolder;

TEST_F(PlaySettingsTest, MissingFileGivesTheDefaultsEvenWithAddedProverbs)
{
    // Five added proverbs do not turn PreferAdded on when no settings file asks for it.
    PlaySettings settings = ReadPlaySettings(folder_, 5);
    EXPECT_EQ(settings.StepInterval, 300);
    EXPECT_EQ(settings.KaitoMode, 2);
    EXPECT_FALSE(settings.PreferAdded);
    EXPECT_FALSE(settings.Password.PasswordEnabled);
}

TEST_F(PlaySettingsTest, ReadsEachKeyWithItsDefaultAndRange)
{
    struct Case {
        const char* ini;
        int addedCount;
        int stepInterval;
        int kaitoMode;
        bool preferAdded;
    };
    // StepInterval is Speed times 100, with Speed held to 2 through 5 (0 and -7 give 200, 99 gives
    // 500), and 300 when Speed is missing or not a number. KaitoMode is used as stored.
    // PreferAdded needs a non-zero TuikaYusen and at least one added proverb.
    const Case cases[] = {
        {"", 1, 300, 2, false},
        {"[Speed]\nValue=5\n", 0, 500, 2, false},
        {"[Speed]\nValue=2\n", 0, 200, 2, false},
        {"[Speed]\nValue=0\n", 0, 200, 2, false},
        {"[Speed]\nValue=-7\n", 0, 200, 2, false},
        {"[Speed]\nValue=99\n", 0, 500, 2, false},
        {"[Speed]\nValue=fast\n", 0, 300, 2, false},
        {"[speed]\nvalue=4\n", 0, 400, 2, false},
        {"[KaitoMode]\nvalue=1\n", 0, 300, 1, false},
        {"[KaitoMode]\nValue=0\n", 0, 300, 0, false},
        {"[KaitoMode]\nValue=7\n", 0, 300, 7, false}, // used as stored
        {"[KaitoMode]\nValue=x\n", 0, 300, 2, false},
        {"[TuikaYusen]\nValue=1\n", 0, 300, 2, false},
        {"[TuikaYusen]\nValue=1\n", 3, 300, 2, true},
        {"[TuikaYusen]\nValue=2\n", 1, 300, 2, true},
        {"[TuikaYusen]\nValue=0\n", 3, 300, 2, false},
        {"[TuikaYusen]\nValue=yes\n", 3, 300, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        WriteIni(c.ini);
        // The caller passes the added-proverb count, since the settings file does not hold it.
        PlaySettings settings = ReadPlaySettings(folder_, c.addedCount);
        EXPECT_EQ(settings.StepInterval, c.stepInterval);
        EXPECT_EQ(settings.KaitoMode, c.kaitoMode);
        EXPECT_EQ(settings.PreferAdded, c.preferAdded);
    }
}

} // namespace
} // namespace mironea::settings
