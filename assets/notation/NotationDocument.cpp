// Makes the notation document (A4 PDF, fonts embedded) from its HTML source and the built-in proverbs.
//   mironea_notation_document SOURCE.html OUTPUT.pdf
#include "assets/notation/WorkedExample.h"
#include "screensaver/catalogue/Catalogue.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

#include <cstdio>

namespace {

// Headings in gothic, text in mincho, the notation itself in a fixed-width face whose ' and " stay
// straight (IPAGothic draws them slanted, like ’ and ”), with IPAGothic for the kana.
const char* StyleSheet = R"(
h1 { font-family: "IPAPGothic"; font-size: 20pt; margin-bottom: 2pt; }
p.lead { font-family: "IPAPGothic"; font-size: 12pt; color: #444444; margin-bottom: 14pt; }
h2 { font-family: "IPAPGothic"; font-size: 13pt; margin-top: 16pt; margin-bottom: 6pt; }
p { margin-top: 3pt; margin-bottom: 3pt; line-height: 140%; }
p.note { margin-top: 2pt; margin-bottom: 12pt; }
p.code, span.code { font-family: "DejaVu Sans Mono", "IPAGothic"; }
p.command { font-family: "DejaVu Sans Mono", "IPAGothic"; margin-left: 20pt; }
table.rules { margin-top: 6pt; margin-bottom: 6pt; border-color: #999999; }
table.rules th { font-family: "IPAPGothic"; background-color: #e8eef6; }
td.sign { font-family: "DejaVu Sans Mono", "IPAGothic"; font-size: 12pt; }
table.examples { margin-top: 8pt; border-color: #999999; }
table.examples th { font-family: "IPAPGothic"; background-color: #e8eef6; }
td.proverb { font-family: "IPAPGothic"; }
span.number { color: #666666; }
span.reading { font-size: 9pt; color: #444444; }
td p.code { margin: 0; }
td p.pitch { font-size: 13pt; margin-top: 5pt; margin-bottom: 0; }
td p.note { font-size: 9.5pt; margin-top: 2pt; margin-bottom: 0; }
span.high { text-decoration: overline; }
span.break { color: #888888; }
span.long { color: #8a8a8a; }
)";

QString ReadText(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Replaces every "{{例 N|note}}" with the worked example of built-in proverb N; false on a bad number or
// an example the speech parser reads differently from the document.
bool ExpandExamples(QString& html)
{
    const auto proverbs = mironea::catalogue::BuiltinProverbs();
    static const QRegularExpression placeholder(QString::fromUtf8("\\{\\{例 (\\d+)\\|([^}]*)\\}\\}"));
    for (;;) {
        const QRegularExpressionMatch match = placeholder.match(html);
        if (!match.hasMatch())
            return true;
        const int number = match.captured(1).toInt();
        if (number < 1 || number > static_cast<int>(proverbs.size())) {
            std::fprintf(stderr, "notation document: no built-in proverb %d\n", number);
            return false;
        }
        const auto example
            = mironea::notation::WorkedExample(number, proverbs[number - 1], match.captured(2).toStdString());
        if (!example) {
            std::fprintf(stderr, "notation document: proverb %d is not read as shown\n", number);
            return false;
        }
        html.replace(match.capturedStart(), match.capturedLength(), QString::fromStdString(*example));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE.html OUTPUT.pdf\n", argv[0]);
        return 2;
    }
    QGuiApplication application(argc, argv);
    QString html = ReadText(argv[1]);
    if (html.isEmpty()) {
        std::fprintf(stderr, "notation document: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!ExpandExamples(html))
        return 1;

    // Written under another name first, so that a failed run never leaves half a document.
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString partial = output + ".part";
    {
        QPdfWriter writer(partial);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(300);
        writer.setTitle(QString::fromUtf8("音声記号列仕様"));
        writer.setCreator("Mironea");

        QTextDocument document;
        QFont body("IPAPMincho");
        body.setPointSizeF(10.5);
        document.setDefaultFont(body);
        document.setDefaultStyleSheet(QString::fromUtf8(StyleSheet));
        document.setHtml(html);
        document.print(&writer); // paginates with margins of its own and numbers the pages
    }
    QFile::remove(output);
    if (!QFile::rename(partial, output)) {
        std::fprintf(stderr, "notation document: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
