// The setup window as drawn, and its cancel button.
#include "SetupFixture.h"

#include <QLabel>

using namespace mironea::installer::test;

class SetupWindowTest : public SetupFolders {
    Q_OBJECT

private slots:
    void windowAsDrawn()
    {
        // The form is given the fixture's distribution folder with a trailing slash. It is shown
        // before any check, so the sizes and positions read below are those of the shown window.
        TForm1 form(dist_.string() + "/");
        form.show();
        QCOMPARE(form.windowTitle(), QString::fromUtf8("Mironeaのセットアップ"));
        QCOMPARE(form.size(), QSize(326, 176));
        // Equal minimum and maximum sizes keep the window fixed at 326 by 176. The check on the
        // next line also makes sure it offers no maximize button.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(form.Label1->pos(), QPoint(32, 24));
        QCOMPARE(form.Label1->text(),
            QString::fromUtf8("Mironeaの\nインストールを開始します。\n「インストール」ボタンを押してください。"));
        // 326 - 32 is the window width less the label's left offset. A label that grew past the
        // right edge would fail here.
        QVERIFY(form.Label1->width() <= 326 - 32); // the whole text fits inside the window
        QCOMPARE(form.ButtonInst->geometry(), QRect(48, 112, 81, 33));
        QCOMPARE(form.ButtonCancel->geometry(), QRect(192, 112, 81, 33));
        QCOMPARE(form.ButtonInst->text(), QString::fromUtf8("インストール"));
        QCOMPARE(form.ButtonCancel->text(), QString::fromUtf8("キャンセル"));
        QVERIFY(form.ButtonInst->font().bold());
    }

    void cancelCopiesNothingAndMakesNoFolder()
    {
        // Cancelling must close the window with status 0 and no message.
        const Outcome outcome = Press(&TForm1::ButtonCancel);
        QVERIFY(outcome.Closed);
        QCOMPARE(outcome.Status, 0);
        QVERIFY(outcome.Message.isEmpty());
        // No system folder under top_ and an empty home_ show that cancel made neither the program
        // folder nor the user's folder.
        QVERIFY(!fs::exists(top_ / "system"));
        QVERIFY(fs::is_empty(home_));
    }
};

QTEST_MAIN(SetupWindowTest)
#include "SetupWindowTest.moc"
