// The keyboard: the tab order, and no key ever presses OK by itself.
#include "DialogFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

using namespace mironea::settings;
using namespace mironea::settings::test;

class SetteiFormKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void KeyboardNeverPressesOkByItself();
};

void SetteiFormKeyboardTest::KeyboardNeverPressesOkByItself()
{
    Dialog d;
    TMRNSetteiForm& form = d.Open();
    QApplication::setActiveWindow(&form);
    // The tab order: speed, words, preference, font, music, help, pickup order, password, OK, Cancel,
    // starting by itself; a radio group is one stop, on its selected item.
    const QList<QWidget*> expected{form.TrackBarSpeed, form.BtnAddWord, form.CheckBoxYusen, form.BtnFont,
        form.BGMItems->checkedButton(), form.BtnHelp, form.KaitoModeItems->checkedButton(), form.CheckBoxPassWord,
        form.BtnOK, form.BtnCancel, form.CheckBoxIdleStart};
    form.TrackBarSpeed->setFocus();
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected[i]);
    }
    for (QWidget* focus : {static_cast<QWidget*>(form.TrackBarSpeed), static_cast<QWidget*>(form.CheckBoxYusen)}) {
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::keyClick(focus, Qt::Key_Enter);
    }
    QVERIFY(form.isVisible());
    QVERIFY(!fs::exists(d.user / "Settei.ini"));
    d.Click(form.CheckBoxPassWord);
    QTest::keyClicks(form.EditPassWord, "abc");
    d.Click(form.BtnPassWord);
    QVERIFY(form.BtnOK->isEnabled());
    QTest::keyClick(form.EditPassWord, Qt::Key_Return);
    QVERIFY(form.isVisible());
    QVERIFY(d.ReadUserFile("Settei.ini").find("Use=") == std::string::npos);
    for (QPushButton* button : form.findChildren<QPushButton*>())
        QVERIFY2(!button->autoDefault() && !button->isDefault(), qPrintable(button->text()));

    // Within a radio group the arrows move the selection.
    form.KaitoModeItems->checkedButton()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(form.KaitoModeItems->checkedId(), 1);
}

QTEST_MAIN(SetteiFormKeyboardTest)
#include "SetteiFormKeyboardTest.moc"
