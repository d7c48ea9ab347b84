// The print file a slicing run writes: the formats the machine accepts, a
// name short enough for the printer, and a path the run can replace.
#include "ui/slice/SliceDlgAid.h"

#include "base/DataMgr.h"
#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "base/Utils.h"
#include "ui/frontend/FileAsk.h"
#include "ui/frontend/LoadDlgMgr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

int utf8Bytes(const QString& text) { return text.toUtf8().size(); }

// The longest start of `text` of at most `budget` bytes of UTF-8, taken in
// whole characters (a surrogate pair is never split).
QString fittingStart(const QString& text, int budget)
{
    if (budget <= 0)
        return QString();
    int n = qMin(budget, text.size());
    while (n > 0) {
        if (n < text.size() && text.at(n).isLowSurrogate() && text.at(n - 1).isHighSurrogate()) {
            --n; // would cut a pair
            continue;
        }
        if (utf8Bytes(text.left(n)) <= budget)
            break;
        --n;
    }
    return text.left(n);
}

} // namespace

QString SliceDlgAid::saveFilter(int fileTypes)
{
    GraphMgr* g = GraphMgr::inst();
    const QStringList svgx = (fileTypes & DFileSvgx) ? g->getXSvgExtList() : QStringList();
    const QStringList jxs = (fileTypes & DFileJxs) ? g->getJxsExtList() : QStringList();
    const QStringList jxg = (fileTypes & DFileJxg) ? g->getJxgExtList() : QStringList();
    const QStringList kmt = (fileTypes & DFileKmt) ? g->getKmtExtList() : QStringList();
    const QStringList all = svgx + jxs + jxg + kmt;
    // One format: one entry, not the same pattern twice.
    const int formats = int(!svgx.isEmpty()) + int(!jxs.isEmpty()) + int(!jxg.isEmpty()) + int(!kmt.isEmpty());
    if (formats <= 1)
        return Utils::toQtFilter(all);
    return Utils::toQtFilter(&all, &svgx, &jxs, &jxg, &kmt, nullptr);
}

QString SliceDlgAid::refusedPrintSuffix(const QString& file, int fileTypes)
{
    // The save dialog appends the machine's extension to a name ending in
    // another one: "name.jxg" becomes "name.jxg.svgx".
    GraphMgr* g = GraphMgr::inst();
    const QString inner = QFileInfo(QFileInfo(file).completeBaseName()).suffix();
    if (inner.isEmpty())
        return QString();
    const struct {
        int type;
        QStringList exts;
    } formats[] = {{DFileSvgx, g->getXSvgExtList()}, {DFileJxs, g->getJxsExtList()},
                   {DFileJxg, g->getJxgExtList()}, {DFileKmt, g->getKmtExtList()}};
    for (const auto& f : formats)
        if (!(fileTypes & f.type) && f.exts.contains(inner, Qt::CaseInsensitive))
            return inner;
    return QString();
}

QString SliceDlgAid::getShortName(const QFileInfo& file, int limit)
{
    const QString suffix = "." + file.suffix();
    const QString base = file.completeBaseName();
    // The suffix is counted in bytes like the rest, so that a suffix of
    // several bytes per character still gives a name within the limit.
    const int budget = limit - utf8Bytes(suffix);
    if (budget < 0)
        return fittingStart(file.fileName(), limit); // not even the suffix fits
    return fittingStart(base, budget) + suffix;
}

bool SliceDlgAid::getSaveName(QString& file, QWidget* parent)
{
    const QString filter = saveFilter(machine().fileTypes);
    LoadDlgMgr* loader = LoadDlgMgr::inst();
    file = loader->getSaveFileName(filter, parent);
    while (!file.isEmpty()) {
        const QFileInfo info(file);
        if (utf8Bytes(info.fileName()) <= kNameLimit)
            break;
        const QString shortName = getShortName(info, kNameLimit);
        if (FileAsk::question(TextMgr::text(TxtInformation), TextMgr::text(TxtFileNameOver36).arg(shortName),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
            file = Utils::joinPath(info.absolutePath(), shortName);
            if (!QFileInfo::exists(file))
                continue; // now within the limit: the loop ends
            if (FileAsk::question(TextMgr::text(TxtWarning),
                                  TextMgr::text(TxtFile1AlreadyExists).arg(QDir::toNativeSeparators(file)),
                                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
                break;
        }
        file = loader->getSaveFileName(filter, parent);
    }
    if (file.isEmpty())
        return false;
    const QString refused = refusedPrintSuffix(file, machine().fileTypes);
    if (!refused.isEmpty())
        FileAsk::information(TextMgr::text(TxtInformation),
                             TextMgr::text(TxtMachineDoesNotTake)
                                 .arg(refused.toUpper(), QFileInfo(file).fileName()));
    // An existing file is kept: the run replaces it in one rename when the
    // new print file is whole, so a failed or aborted run leaves it as it
    // was. Only one that no rename can replace stops here.
    const QFileInfo target(file);
    if ((target.exists() || target.isSymLink())
        && (target.isDir() || !QFileInfo(target.absolutePath()).isWritable())) {
        FileAsk::warning(TextMgr::text(TxtError10),
                         TextMgr::text(TxtFailedRemoveFile1).arg(QDir::toNativeSeparators(file)));
        return false;
    }
    return true;
}
