// Qt's own dialogs speak Japanese whatever the locale; the file dialog shows the date and the side
// panel's places whole.
#include "dialog/QtDialogServices.h"
#include "platform/qt/JapaneseQtTexts.h"
#include "tests/support/ScratchFolder.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace mironea::settings;

namespace {

// What the file dialog showed once the folder's one file was listed.
struct Seen {
    QString openButton;
    QString lookInLabel;
    QString date;
    int dateTextWidth = 0;
    int dateColumnWidth = -1;
    QStringList places; // in the side panel
    QStringList cutPlaces; // those whose icon and name do not fit its width
};

void ReadSidebar(const QFileDialog& dialog, Seen& seen)
{
    auto* sidebar = dialog.findChild<QListView*>("sidebar");
    if (!sidebar)
        return;
    for (int row = 0; row < sidebar->model()->rowCount(); ++row) {
        const QString name = sidebar->model()->index(row, 0).data().toString();
        seen.places << name;
        const int needed = sidebar->iconSize().width() + sidebar->fontMetrics().horizontalAdvance(name);
        if (needed > sidebar->viewport()->width())
            seen.cutPlaces << name;
    }
}

// Reads the open file dialog once its folder is listed, then cancels it.
void ReadFileDialogWhenListed(Seen& seen, int triesLeft = 200)
{
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* view = dialog ? dialog->findChild<QTreeView*>("treeView") : nullptr;
    const bool listed = view && view->model()->rowCount(view->rootIndex()) > 0;
    if (!listed && triesLeft > 0) {
        QTimer::singleShot(50, [&seen, triesLeft] { ReadFileDialogWhenListed(seen, triesLeft - 1); });
        return;
    }
    if (!dialog)
        return;
    seen.openButton = dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Open)->text();
    seen.lookInLabel = dialog->findChild<QLabel*>("lookInLabel")->text();
    ReadSidebar(*dialog, seen);
    if (listed) {
        const QModelIndex dateIndex = view->model()->index(0, 3, view->rootIndex());
        seen.date = dateIndex.data().toString();
        seen.dateTextWidth = view->fontMetrics().horizontalAdvance(seen.date);
        seen.dateColumnWidth = view->header()->sectionSize(3);
    }
    dialog->reject();
}

} // namespace

class JapaneseQtDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void FileDialogIsJapaneseWithDatesAndPlacesWhole();
};

void JapaneseQtDialogsTest::FileDialogIsJapaneseWithDatesAndPlacesWhole()
{
    QVERIFY(mironea::qt::UseJapaneseQtTexts(*qApp));
    mironea::test::ScratchFolder folder;
    folder.Write("春の海.mp3", "x");
    // The side panel lists the home folder by name; this one's name is longer than the panel's default width.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(folder.Path().string()));
    Seen seen;
    QTimer::singleShot(0, [&seen] { ReadFileDialogWhenListed(seen); });
    QtDialogServices services;
    const bool chosen = services.ChooseMusicFile(nullptr, QString::fromStdString(folder.Path().string())).has_value();
    qputenv("HOME", home);
    QVERIFY(!chosen);

    QCOMPARE(seen.openButton, QString("開く(&O)"));
    QCOMPARE(seen.lookInLabel, QString("アドレス:"));
    QVERIFY2(!seen.date.isEmpty(), "the file was never listed");
    QVERIFY2(seen.dateColumnWidth > seen.dateTextWidth, qPrintable(seen.date));
    QVERIFY2(seen.places.contains(QString::fromStdString(folder.Path().filename().string())),
        qPrintable(seen.places.join(", ")));
    QVERIFY2(seen.cutPlaces.isEmpty(), qPrintable(seen.cutPlaces.join(", ")));
}

QTEST_MAIN(JapaneseQtDialogsTest)
#include "JapaneseQtDialogsTest.moc"
