// MRNSetUp: copies the distribution folder it lies in to the installed places.
#include "installer/Form1.h"
#include "platform/folders/Folders.h"
#include "platform/qt/JapaneseQtTexts.h"
#include "platform/process/StandardStreams.h"

#include <QApplication>

int main(int argc, char** argv)
{
    mironea::process::OpenStandardStreams();
    QApplication application(argc, argv);
    mironea::qt::UseJapaneseQtTexts(application);
    mironea::installer::TForm1 form(mironea::folders::ProgramFolder());
    form.show();
    application.exec();
    return form.ExitStatus();
}
