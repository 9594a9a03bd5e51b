// The settings dialog's controls: where each sits, what it says, how it looks, the tab order.
#include "platform/gfx/FontStyle.h"
#include "screensaver/settings/SettingsKeys.h"
#include "dialog/ProjectAddress.h"
#include "dialog/RadioFrame.h"
#include "dialog/SetteiForm.h"
#include "dialog/WindowsFont.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>

namespace mironea::settings {

namespace {

// The same colours as the dialog's handler file, so labels placed here match the link's green.
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

// The one face every control is given, passed through WindowsFont like any stored face.
const std::string FormFace = "ＭＳ Ｐゴシック";

// Bold unless told otherwise; the password box is the one caller that asks for the plain weight.
QFont FormFont(int pixelSize, bool bold = true)
{
    return WindowsFont(FormFace, pixelSize, bold ? gfx::StyleBold : 0);
}

// A disabled control keeps the style's grey, so that "登録" looks as unavailable as it is.
void SetTextColour(QWidget* widget, const QColor& colour)
{
    // Setting WindowText, ButtonText and Text lets one helper colour labels, buttons, check boxes
    // and radio items alike.
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, colour);
    widget->setPalette(palette);
}

template <typename Control>
Control* Place(QWidget* parent, const QString& text, int left, int top, int width, int height, int pixelSize)
{
    // Control must be constructible from text and a parent, as QPushButton and QCheckBox are.
    auto* control = new Control(text, parent);
    control->setFont(FormFont(pixelSize));
    control->setGeometry(left, top, width, height);
    return control;
}

QPushButton* PlaceButton(QWidget* parent, const QString& text, int left, int top, int width, int height, int pixelSize)
{
    auto* button = Place<QPushButton>(parent, text, left, top, width, height, pixelSize);
    button->setAutoDefault(false); // Enter never presses a button of its own accord
    return button;
}

// A label that takes the size of its text.
QLabel* PlaceLabel(QWidget* parent, const QString& text, int left, int top, int pixelSize, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setFont(FormFont(pixelSize));
    SetTextColour(label, colour);
    label->move(left, top);
    // adjustSize comes after setFont, so the label is sized to the text in its final font.
    label->adjustSize();
    return label;
}

// A radio group is one tab stop, on its selected item (the first when none is); the arrow keys
// move between the items.
void KeepOneTabStop(QButtonGroup* group)
{
    // The checked item when there is one, else the first item.
    QAbstractButton* stop = group->checkedButton() ? group->checkedButton() : group->buttons().first();
    for (QAbstractButton* item : group->buttons())
        item->setFocusPolicy(item == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

// A titled frame of radio items with the values 0, 1, 2, ... from the top, spread evenly below
// the caption.
QGroupBox* PlaceRadioGroup(QWidget* parent, const QString& caption, const QStringList& items, QButtonGroup*& group,
    int left, int top, int width, int height)
{
    auto* box = new RadioFrame(caption, parent);
    box->setFont(FormFont(13));
    box->setGeometry(left, top, width, height);
    SetTextColour(box, Green);
    group = new QButtonGroup(box);
    const QRect area = box->ItemArea();
    // Each item gets an equal share of the area's height; for example, an area 45 pixels high with
    // three items gives a step of 15, with rows at top, top+15 and top+30.
    const int step = area.height() / static_cast<int>(items.size());
    for (int value = 0; value < items.size(); ++value) {
        auto* item = new QRadioButton(items[value], box);
        item->setFont(FormFont(13));
        SetTextColour(item, Black);
        // Each item sits 8 pixels in from the frame's left edge and is 12 pixels narrower than the
        // frame.
        item->setGeometry(8, area.top() + value * step, width - 12, step);
        group->addButton(item, value);
    }
    // Re-run on each toggle, so the tab stop follows the selection.
    QObject::connect(group, &QButtonGroup::idToggled, group, [group] { KeepOneTabStop(group); });
    KeepOneTabStop(group);
    return box;
}

// Typed characters show as "*" at once, as the dialog's registered-password row does.
class AsteriskMaskStyle : public QProxyStyle {
public:
    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const override
    {
        // '*' as the mask, with no delay, so the last typed character is never shown in the clear.
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void TMRNSetteiForm::CreateControls()
{
    setObjectName("MRNSetteiForm");
    setWindowTitle("Mironeaの設定");
    // A fixed-size dialog with a title and close button only, without minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The height includes IdleStartRowHeight below IdleStartRowTop for the idle-start row.
    setFixedSize(481, IdleStartRowTop + IdleStartRowHeight);
    // Centred on the available area of the dialog's screen.
    move(screen()->availableGeometry().center() - rect().center());
    setFont(FormFont(13));

    Label1 = PlaceLabel(this, "カタツムリの移動速度", 8, 8, 13, Green);
    TrackBarSpeed = new QSlider(Qt::Horizontal, this);
    TrackBarSpeed->setGeometry(16, 27, 113, 30);
    // FastestSpeed is the slider's minimum, so its left end is fastest; the two red labels sit
    // under its left and right ends.
    TrackBarSpeed->setRange(FastestSpeed, SlowestSpeed);
    // One step per page key, with a tick at every value.
    TrackBarSpeed->setPageStep(1);
    TrackBarSpeed->setTickPosition(QSlider::TicksBelow);
    TrackBarSpeed->setTickInterval(1);
    TrackBarSpeed->setValue(keys::Speed.Default);
    Label3 = PlaceLabel(this, "速い", 16, 63, 12, Red);
    Label2 = PlaceLabel(this, "遅い", 104, 63, 12, Red);

    RadioGroupKaitoMode = PlaceRadioGroup(this, "文字をひろう順番",
        {"常に言葉の先頭から", "常に言葉の最後から", "両方"}, KaitoModeItems, 240, 8, 169, 65);
    // Default selections; FormShow replaces them when stored settings can be read.
    KaitoModeItems->button(keys::KaitoMode.Default)->setChecked(true);

    BtnAddWord = PlaceButton(this, "言葉の追加", 8, 95, 137, 33, 13);
    BtnFont = PlaceButton(this, "書体の変更", 240, 95, 137, 33, 13);
    CheckBoxYusen = Place<QCheckBox>(this, "追加した言葉を優先して表示する", 8, 134, 217, 25, 13);
    LblFontName = PlaceLabel(this, "", 240, 134, 13, Green);
    // The label shows the default font until FormShow loads the stored one.
    ShowFont(fontName_, fontStyle_);

    RadioGroupBGM = PlaceRadioGroup(this, "BGM", {"使わない", "指定した曲", "ランダムに"}, BGMItems, 8, 165, 105, 65);
    BGMItems->button(keys::BGMMode.Default)->setChecked(true);
    BtnMusicName = PlaceButton(this, "変更", 119, 188, 42, 21, 13);
    // Both change buttons start hidden.
    BtnMusicName->hide();
    BtnMusicFolda = PlaceButton(this, "変更", 119, 209, 42, 21, 13);
    BtnMusicFolda->hide();
    LblMusicName = PlaceLabel(this, "", 167, 192, 13, Green);
    LblMusicFolda = PlaceLabel(this, "", 167, 215, 13, Green);
    // A 32-pixel notice placed on the music labels' row.
    LblKakuninchu = PlaceLabel(this, "音楽ファイル確認中...", 167, 191, 32, Red);
    LblKakuninchu->setFixedSize(301, 33);
    LblKakuninchu->setAutoFillBackground(true); // covers the two music labels while shown
    LblKakuninchu->hide();

    CheckBoxPassWord = Place<QCheckBox>(this, "パスワードで終了する", 8, 236, 153, 19, 13);
    SetTextColour(CheckBoxPassWord, Black);
    LblPassWord = PlaceLabel(this, "パスワード", 182, 238, 13, Red);
    LblPassWord->hide();
    EditPassWord = new QLineEdit(this);
    EditPassWord->setGeometry(280, 238, 129, 23);
    EditPassWord->setFont(FormFont(15, false));
    // Parented to the edit so the style is deleted with it; QWidget::setStyle does not take
    // ownership.
    auto* maskStyle = new AsteriskMaskStyle;
    maskStyle->setParent(EditPassWord);
    EditPassWord->setStyle(maskStyle);
    // Password echo mode is what makes the mask hints of AsteriskMaskStyle apply.
    EditPassWord->setEchoMode(QLineEdit::Password);
    EditPassWord->hide();
    BtnPassWord = PlaceButton(this, "登録", 415, 237, 57, 25, 16);
    SetTextColour(BtnPassWord, Red);
    // The register button starts disabled and hidden, like the rest of the password row.
    BtnPassWord->setEnabled(false);
    BtnPassWord->hide();
    LblPassWordHint = PlaceLabel(this, "パスワードを入力して「登録」を押してください。", 8, 334, 12, Red);
    LblPassWordHint->setWordWrap(true);
    LblPassWordHint->setFixedSize(165, 34);
    LblPassWordHint->hide();

    // Said before anyone relies on the password as a lock.
    LblLockNotice = PlaceLabel(this, "このデスクトップでは画面はロックされず、パスワードは終了の合図だけです。", 8, 268, 12, Red);
    // Visible only when the services report that the desktop cannot be locked.
    LblLockNotice->setVisible(!services_.DesktopCanBeLocked());

    BtnHelp = PlaceButton(this, "ヘルプを見る", 8, 294, 137, 33, 13);
    BtnOK = PlaceButton(this, "ＯＫ", 174, 294, 137, 33, 21);
    BtnCancel = PlaceButton(this, "キャンセル", 327, 294, 137, 33, 21);

    ImgRogo = new QLabel(this);
    ImgRogo->setGeometry(179, 344, 285, 31);
    // Loaded from the Qt resource path and stretched to the label's 285 by 31 pixels.
    ImgRogo->setPixmap(QPixmap(":/mironea/Rogo.bmp"));
    ImgRogo->setScaledContents(true);
    LblURL = PlaceLabel(this, ProjectAddress, 179, 381, 15, Green);
    // Replaces PlaceLabel's bold font with bold italic.
    LblURL->setFont(WindowsFont(FormFace, 15, gfx::StyleBold | gfx::StyleItalic));
    LblURL->setFixedSize(285, 17); // two pixels more than the text's height: "p" and "j" keep their tails
    LblURL->setCursor(Qt::PointingHandCursor);

    // The idle-start row is created before SetTabOrder, because the order lists its controls.
    CreateIdleStartRow();
    SetTabOrder();
}

// Radio items are one stop each group: Qt moves the focus to the selected item and arrows move within.
void TMRNSetteiForm::SetTabOrder()
{
    // Tab follows this list, not creation order: the BGM items come before the help button, and
    // the Kaito mode items after it, though that group sits at the top right.
    QList<QWidget*> order{TrackBarSpeed, BtnAddWord, CheckBoxYusen, BtnFont};
    for (QAbstractButton* item : BGMItems->buttons())
        order += item;
    order += BtnHelp;
    for (QAbstractButton* item : KaitoModeItems->buttons())
        order += item;
    order += {CheckBoxPassWord, EditPassWord, BtnPassWord, BtnOK, BtnCancel, BtnMusicName, BtnMusicFolda};
    order += {CheckBoxIdleStart, SpinEditWaitMinutes, BtnXscreensaver};
    // Chained pairs: each call puts order[i] right after order[i - 1].
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

} // namespace mironea::settings
