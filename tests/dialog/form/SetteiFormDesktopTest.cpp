// What the dialog hands to the desktop: the added-words file, the help text, the link, plain messages.
#include "DialogFixture.h"

#include "dialog/ProjectAddress.h"
#include "dialog/QtDialogServices.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace mironea::settings;
using namespace mironea::settings::test;

class SetteiFormDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void AddedWordsFile();
    void HelpAndLink();
    void MessageBoxIsPlainWithOneButton();
};

void SetteiFormDesktopTest::AddedWordsFile()
{
    const QString shortMessage = "「追加する言葉.txt」を開けませんでした。";
    {
        Dialog d; // no user folder, no seed: the short message, and the folder is made
        fs::remove_all(d.scratch / "Documents");
        d.Click(d.Open().BtnAddWord);
        QCOMPARE(d.services.messages, QStringList{shortMessage});
        QVERIFY(fs::is_directory(d.user));
        QVERIFY(d.services.opened.empty());
    }
    {
        Dialog d; // the seed is copied, then opened
        d.scratch.Write("program/追加する言葉.txt", "seed");
        d.Click(d.Open().BtnAddWord);
        QCOMPARE(d.ReadUserFile("追加する言葉.txt"), std::string("seed"));
        QCOMPARE(d.services.opened, std::vector<std::string>{(d.user / "追加する言葉.txt").string()});
        QVERIFY(d.services.messages.isEmpty());
    }
    {
        Dialog d; // the user's own file wins over the seed; xdg-open cannot start: the long message
        d.scratch.Write("program/追加する言葉.txt", "seed");
        d.WriteUserFile("追加する言葉.txt", "mine");
        d.services.openStarts = false;
        d.Click(d.Open().BtnAddWord);
        QCOMPARE(d.ReadUserFile("追加する言葉.txt"), std::string("mine"));
        QCOMPARE(d.services.messages.size(), 1);
        QVERIFY(d.services.messages[0].startsWith(shortMessage + "\rマイドキュメントフォルダ"));
    }
}

void SetteiFormDesktopTest::HelpAndLink()
{
    Dialog d;
    TMRNSetteiForm& form = d.Open();
    d.Click(form.BtnHelp);
    QCOMPARE(d.services.messages, QStringList{"「ReadMe.txt」を開けませんでした。"});
    QVERIFY(d.services.opened.empty());
    d.scratch.Write("program/MironeaData/ReadMe.txt", "help");
    d.Click(form.BtnHelp);
    QCOMPARE(d.services.opened.back(), (d.program / "MironeaData/ReadMe.txt").string());

    QCOMPARE(form.LblURL->text(), QString(ProjectAddress));
    QCOMPARE(form.LblURL->cursor().shape(), Qt::PointingHandCursor);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(form.LblURL, &enter);
    QCOMPARE(form.LblURL->palette().color(QPalette::WindowText), QColor(128, 128, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form.LblURL, &leave);
    QCOMPARE(form.LblURL->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QTest::mouseClick(form.LblURL, Qt::LeftButton, {}, QPoint(20, 7));
    QCOMPARE(d.services.opened.back(), std::string(ProjectAddress));
    d.services.openStarts = false;
    QTest::mouseClick(form.LblURL, Qt::LeftButton, {}, QPoint(20, 7));
    QCOMPARE(d.services.messages.back(), QString("作者サイトへの接続に失敗しました。"));
}

void SetteiFormDesktopTest::MessageBoxIsPlainWithOneButton()
{
    QString shown;
    int buttons = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = box->text();
        buttons = static_cast<int>(box->buttons().size());
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        box->buttons().first()->click();
    });
    ShowPlainMessage(nullptr, "一行目\r二行目");
    QCOMPARE(shown, QString("一行目\n二行目"));
    QCOMPARE(buttons, 1);
}

QTEST_MAIN(SetteiFormDesktopTest)
#include "SetteiFormDesktopTest.moc"
