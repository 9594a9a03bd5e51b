// xdg-open waited for off the dialog's thread; the dialog keeps painting meanwhile.
#include "dialog/DesktopOpener.h"

#include "platform/shell/Shell.h"

#include <QFutureWatcher>
#include <QPromise>

#include <iostream>
#include <thread>

namespace mironea::settings {

void OpenWithDesktopLater(QObject* owner, const std::string& target, std::function<void()> failed)
{
    // The watcher belongs to the owner: when the owner goes first, its answer is dropped with it.
    auto* watcher = new QFutureWatcher<bool>(owner);
    QObject::connect(watcher, &QFutureWatcher<bool>::finished, watcher, [watcher, failed = std::move(failed)] {
        const bool opened = watcher->future().resultCount() > 0 && watcher->result();
        watcher->deleteLater();
        if (!opened)
            failed();
    });
    QPromise<bool> promise;
    watcher->setFuture(promise.future());
    // Detached: xdg-open may wait for the program it started, and the dialog may close before that.
    std::thread([promise = std::move(promise), target]() mutable {
        promise.start();
        std::string error;
        const bool opened = shell::OpenWithDesktop(target, &error);
        if (!opened)
            std::cerr << "Mironea: " << error << '\n';
        promise.addResult(opened);
        promise.finish();
    }).detach();
}

} // namespace mironea::settings
