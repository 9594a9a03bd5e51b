// The font choice: the picker offers Japanese faces only, and the chosen face and style are stored.
#include "DialogFixture.h"

#include "platform/gfx/FontFaces.h"
#include "dialog/FontPicker.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace mironea::settings;
using namespace mironea::settings::test;

class SetteiFormFontTest : public QObject {
    Q_OBJECT

private slots:
    void FontChoiceIsStored();
    void FontPickerOffersJapaneseFacesOnly();
};

void SetteiFormFontTest::FontChoiceIsStored()
{
    Dialog d;
    // The fake picker answers with this face and style 0.
    d.services.font = ChosenFont{"IPAPGothic", 0};
    TMRNSetteiForm& form = d.Open();
    d.Click(form.BtnFont);
    QCOMPARE(form.LblFontName->text(), QString("設定書体:IPAPGothic"));
    // Style 0 leaves the label's font not bold.
    QVERIFY(!form.LblFontName->font().bold());
    d.Click(form.BtnOK);
    // OK writes the face name into Settei.ini and the style as a single byte in Font.dat.
    QVERIFY(d.ReadUserFile("Settei.ini").find("[Font]\nName=IPAPGothic\n") != std::string::npos);
    QCOMPARE(d.ReadUserFile("Font.dat"), std::string(1, '\0'));
}

void SetteiFormFontTest::FontPickerOffersJapaneseFacesOnly()
{
    // Every offered family must be installed, and no DejaVu family may be among them.
    const QStringList families = JapaneseFamilies();
    QVERIFY(!families.isEmpty());
    for (const QString& family : families) {
        QVERIFY2(mironea::gfx::IsInstalledFace(family.toStdString()), qPrintable(family));
        QVERIFY2(!family.startsWith("DejaVu"), qPrintable(family));
    }
    // The first time it starts on the Japanese stand-in for "Tahoma".
    QTimer::singleShot(0, [] {
        // Finds the picker's button box and presses the button labelled "OK", so PickJapaneseFont
        // returns what it started on.
        for (QAbstractButton* button : QApplication::activeModalWidget()->findChild<QDialogButtonBox*>()->buttons())
            if (button->text() == "OK")
                button->click();
    });
    auto chosen = PickJapaneseFont(nullptr, ChosenFont{"Tahoma", 0});
    QVERIFY(chosen);
    // Started on "Tahoma", the picker settles on IPAPGothic.
    QCOMPARE(chosen->FaceName, std::string("IPAPGothic"));
    QCOMPARE(chosen->Style, std::uint8_t(0));
}

QTEST_MAIN(SetteiFormFontTest)
#include "SetteiFormFontTest.moc"
