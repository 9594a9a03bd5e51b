// A failed installation: what is missing or cannot be written is named, and the rest is copied.
#include "SetupFixture.h"

using namespace mironea::installer::test;

class SetupFailureTest : public SetupFolders {
    Q_OBJECT

private slots:
    void withoutTheScreensaverReportsFailure()
    {
        fs::remove(dist_ / "Mironea.scr");
        const Outcome outcome = Press(&TForm1::ButtonInst);
        QCOMPARE(outcome.Status, 1);
        QVERIFY(outcome.Closed);
        QVERIFY(outcome.Message.startsWith(QString::fromUtf8("Mironeaのインストールに失敗しました。")));
        QVERIFY2(outcome.Message.contains(QString::fromUtf8("Mironea.scr（ファイルがありません）")),
            qPrintable(outcome.Message));
        // The rest was copied all the same.
        QCOMPARE(Read(system_ / "MironeaData/Haikei.jpg"), ContentOf("MironeaData/Haikei.jpg"));
        QVERIFY(!fs::exists(system_ / "Mironea.scr"));
    }

    void aMissingPictureIsNamed()
    {
        fs::remove(dist_ / "MironeaData/Katatumuri_1.bmp");
        const Outcome outcome = Press(&TForm1::ButtonInst);
        QCOMPARE(outcome.Status, 1);
        QVERIFY(outcome.Message.startsWith(QString::fromUtf8("Mironeaのインストールに失敗しました。")));
        QVERIFY2(outcome.Message.contains("MironeaData/Katatumuri_1.bmp"), qPrintable(outcome.Message));
        QVERIFY(!outcome.Message.contains("Katatumuri_0.bmp"));
        QVERIFY(fs::exists(system_ / "Mironea.scr"));
    }

    void anUnwritableSystemFolderFailsAndSaysWhatToDo()
    {
        // Tests may run as root, for whom no mode is unwritable: a plain file where a folder must be is.
        Write(top_ / "system", "not a folder");
        const Outcome outcome = Press(&TForm1::ButtonInst);
        QCOMPARE(outcome.Status, 1);
        QVERIFY(outcome.Message.startsWith(QString::fromUtf8("Mironeaのインストールに失敗しました。")));
        QVERIFY2(outcome.Message.contains(QString::fromStdString((system_ / "Mironea.scr").string())),
            qPrintable(outcome.Message));
    }
};

QTEST_MAIN(SetupFailureTest)
#include "SetupFailureTest.moc"
