// A font dialog that offers only the installed families able to draw Japanese, in four styles.
#include "dialog/FontPicker.h"

#include "platform/gfx/FontFaces.h"
#include "platform/gfx/FontStyle.h"
#include "dialog/WindowsFont.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace mironea::settings {

namespace {

// The face used when neither the asked-for face nor its alias is listed; it goes through
// gfx::AliasedFamily like the others, so the row found is the one that alias names.
const std::string SansStandIn = "ＭＳ Ｐゴシック";

// One row of the style list: the caption shown and the gfx style bits that row stands for.
struct StyleItem {
    const char* Caption;
    std::uint8_t Style;
};

// Chosen() maps the selected style row back to these bits by index, so the order here is both the
// order of the list and the meaning of each row.
constexpr StyleItem Styles[] = {
    {"標準", 0},
    {"斜体", gfx::StyleItalic},
    {"太字", gfx::StyleBold},
    {"太字 斜体", gfx::StyleBold | gfx::StyleItalic},
};

// A family the picker can start on: the one asked for when listed, else the Japanese sans.
int StartRow(const QStringList& families, const std::string& faceName)
{
    int row = static_cast<int>(families.indexOf(QString::fromStdString(faceName)));
    if (row < 0)
        row = static_cast<int>(families.indexOf(QString::fromStdString(gfx::AliasedFamily(faceName))));
    if (row < 0)
        row = static_cast<int>(families.indexOf(QString::fromStdString(gfx::AliasedFamily(SansStandIn))));
    // When none of the three is listed, row 0, the first family, is chosen.
    return std::max(row, 0);
}

class FontPickerDialog : public QDialog {
public:
    FontPickerDialog(QWidget* parent, const QStringList& families, const ChosenFont& start)
        : QDialog(parent)
    {
        setWindowTitle("書体");
        auto* grid = new QGridLayout(this);
        grid->addWidget(new QLabel("書体名:"), 0, 0);
        grid->addWidget(new QLabel("スタイル:"), 0, 1);
        familyList_ = new QListWidget;
        for (const QString& family : families) {
            auto* item = new QListWidgetItem(family, familyList_);
            // Each row is drawn in its own face at 15 pixels, so the list previews the families.
            item->setFont(WindowsFont(family.toStdString(), 15, 0));
        }
        familyList_->setCurrentRow(StartRow(families, start.FaceName));
        grid->addWidget(familyList_, 1, 0);
        styleList_ = new QListWidget;
        for (const StyleItem& style : Styles) {
            new QListWidgetItem(style.Caption, styleList_);
            // Only the bold and italic bits take part in the match, so other bits in start.Style
            // do not stop a row from being selected.
            if (style.Style == (start.Style & (gfx::StyleBold | gfx::StyleItalic)))
                styleList_->setCurrentRow(styleList_->count() - 1);
        }
        styleList_->setFixedWidth(110);
        grid->addWidget(styleList_, 1, 1);
        sample_ = new QLabel("あいうえお　猿も木から落ちる");
        sample_->setFixedHeight(56);
        sample_->setAlignment(Qt::AlignCenter);
        sample_->setFrameShape(QFrame::StyledPanel);
        grid->addWidget(sample_, 2, 0, 1, 2);
        auto* buttons = new QDialogButtonBox;
        buttons->addButton("OK", QDialogButtonBox::AcceptRole);
        buttons->addButton("キャンセル", QDialogButtonBox::RejectRole);
        grid->addWidget(buttons, 3, 0, 1, 2);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // ShowSample reads both lists through Chosen(), so a change in either list redraws the
        // sample.
        connect(familyList_, &QListWidget::currentRowChanged, this, [this] { ShowSample(); });
        connect(styleList_, &QListWidget::currentRowChanged, this, [this] { ShowSample(); });
        connect(familyList_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
        resize(420, 360);
        // The sample shows the starting choice before the dialog appears.
        ShowSample();
    }

    ChosenFont Chosen() const
    {
        // currentRow() is -1 when no style row is selected; clamping to 0 makes that read as the
        // first row, the plain style.
        const int style = std::max(styleList_->currentRow(), 0);
        // The face name is empty when no family row is current.
        return {familyList_->currentItem() ? familyList_->currentItem()->text().toStdString() : std::string(),
            Styles[style].Style};
    }

private:
    void ShowSample()
    {
        const ChosenFont font = Chosen();
        sample_->setFont(WindowsFont(font.FaceName, 24, font.Style));
    }

    QListWidget* familyList_;
    QListWidget* styleList_;
    QLabel* sample_;
};

} // namespace

QStringList JapaneseFamilies()
{
    QStringList families;
    // Qt's families that can write Japanese, kept only when gfx::IsInstalledFace accepts the name.
    for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese)) {
        if (gfx::IsInstalledFace(family.toStdString()))
            families << family;
    }
    return families;
}

std::optional<ChosenFont> PickJapaneseFont(QWidget* parent, const ChosenFont& start)
{
    const QStringList families = JapaneseFamilies();
    FontPickerDialog dialog(parent, families, start);
    // The dialog is built even for an empty list, but then the || skips exec() and nullopt is
    // returned without showing it.
    if (families.isEmpty() || dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog is still alive here, so its lists hold what the user left selected at OK.
    return dialog.Chosen();
}

} // namespace mironea::settings
