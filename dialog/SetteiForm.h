// The settings dialog: loads the stored settings into its controls, saves them on OK.
#pragma once

#include "screensaver/settings/DialogSettings.h"
#include "dialog/DialogServices.h"

#include <QDialog>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

namespace mironea::settings {

struct DialogFolders {
    std::filesystem::path ProgramFolder; // holds Mironea.scr, the seed words file and MironeaData/
    std::filesystem::path UserDataFolder; // holds "Settei.ini", "Font.dat" and the user's words file
};

class TMRNSetteiForm : public QDialog {
public:
    TMRNSetteiForm(DialogServices& services, DialogFolders folders);

    // The controls, named as the handlers know them; public so that tests can drive them.
    QLabel* Label1;
    QSlider* TrackBarSpeed;
    QLabel* Label3;
    QLabel* Label2;
    QGroupBox* RadioGroupKaitoMode;
    QButtonGroup* KaitoModeItems;
    QPushButton* BtnAddWord;
    QPushButton* BtnFont;
    QCheckBox* CheckBoxYusen;
    QLabel* LblFontName;
    QGroupBox* RadioGroupBGM;
    QButtonGroup* BGMItems;
    QPushButton* BtnMusicName;
    QPushButton* BtnMusicFolda;
    QLabel* LblMusicName;
    QLabel* LblMusicFolda;
    QLabel* LblKakuninchu;
    QCheckBox* CheckBoxPassWord;
    QLabel* LblPassWord;
    QLabel* LblPassWordHint; // what to do while the box is ticked and nothing is registered
    QLineEdit* EditPassWord;
    QPushButton* BtnPassWord;
    QLabel* LblLockNotice; // shown where the password cannot lock the desktop
    QPushButton* BtnHelp;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;
    QLabel* ImgRogo;
    QLabel* LblURL;

    // The row below them: starting by itself after the wait time.
    QCheckBox* CheckBoxIdleStart;
    QLabel* LblWaitMinutes;
    QSpinBox* SpinEditWaitMinutes;
    QPushButton* BtnXscreensaver;
    QLabel* LblBlankNotice;

    static QString ShortFoldaText(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int IdleStartRowTop = 404; // the height of the window without the row
    static constexpr int IdleStartRowHeight = 64;

    void CreateControls();
    void SetTabOrder();
    void ConnectHandlers();

    void FormCreate();
    void FormShow();
    void FormMouseMove();
    void RadioGroupBGMClick(int selection);
    void BtnMusicNameClick();
    void BtnMusicFoldaClick();
    bool FolderHoldsMusic(const std::string& folder);
    void BtnFontClick();
    void BtnAddWordClick();
    void OpenTuikaFile();
    void OpenOrSay(const std::string& target, const QString& failureMessage);
    void BtnHelpClick();
    void LblURLClick();
    void LblURLMouseMove();
    void BtnOKClick();
    void BtnCancelClick();
    void CheckBoxPassWordClick(bool ticked);
    void EditPassWordChange(const QString& text);
    void BtnPassWordClick();
    void ShowPassWordHint();
    bool TypedPasswordSettled();

    void CreateIdleStartRow();
    void ConnectIdleStartRow();
    void LoadIdleStart();
    void ShowBlankNotice();
    bool SaveIdleStart();
    void BtnXscreensaverClick();

    void ShowFont(const std::string& faceName, std::uint8_t style);
    void SelectItem(QButtonGroup* items, int value);
    void ShowMessage(const QString& text);

    DialogServices& services_;
    DialogFolders folders_;
    bool shown_ = false;
    bool checkingFolder_ = false;

    std::string SelectedMusicName;
    std::string SelectedMusicFolda;
    bool IsLoading = false;
    std::string fontName_{
        keys::FontName.Default}; // as stored: a Windows face name stays one, whatever stands in for it
    std::uint8_t fontStyle_ = gfx::StyleBold;
    int PassWordChrCount = 0;
    std::string PassWordChars;
    std::optional<int> blankSeconds_; // after which the desktop blanks the screen by itself
    int registeredChrCount_ = 0; // of the password "Settei.ini" holds; 0 when none is registered
};

} // namespace mironea::settings
