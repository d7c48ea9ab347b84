/*
 * Expands the picture list into an array of rows and answers lookups on it: id to row, id and form
 * to resource path, and name back to id. The same list generates the Pic enum in the same order,
 * so an id's integer value is its row index.
 */
#include "base/Pictures.h"

namespace {

const PictureInfo kPictures[] = {
#define LUMI_PICTURE(id, name, width, height, forms) {name, QSize(width, height), forms},
#include "base/PictureList.h"
#undef LUMI_PICTURE
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == static_cast<size_t>(Pic::Count), "one row per picture");

// Entry i belongs to form bit 1 << i: PicDisable is 1 << 4, so it takes entry 4. Reordering the
// bits or this array alone would mix up the suffixes.
const char* const kSuffixes[kPicFormCount]
    = {"", "Press", "Hover", "Expand", "Disable", "Connect", "ConnectPress", "ConnectHover", "Disconnect"};

} // namespace

const PictureInfo& pictureInfo(Pic pic)
{
    // Pic::Count (what pictureNamed gives for an unknown name) or any other
    // value off the table is a picture with no forms: empty paths.
    static const PictureInfo none{"", QSize(), 0};
    const int i = static_cast<int>(pic);
    if (i < 0 || i >= static_cast<int>(Pic::Count))
        return none;
    return kPictures[i];
}

const char* picFormSuffix(PicForm form)
{
    for (unsigned i = 0; i < kPicFormCount; ++i)
        if (form == (1u << i))
            return kSuffixes[i];
    return "";
}

QString picturePath(Pic pic, PicForm form)
{
    const PictureInfo& info = pictureInfo(pic);
    // MenuDel with PicPress gives ":/menu-delPress"; its row lacks PicDisable, so that form ends
    // here.
    if (!(info.forms & form))
        return QString();
    return QStringLiteral(":/") + QLatin1String(info.name) + QLatin1String(picFormSuffix(form));
}

Pic pictureNamed(const QString& name)
{
    for (int i = 0; i < static_cast<int>(Pic::Count); ++i)
        if (name == QLatin1String(kPictures[i].name))
            return static_cast<Pic>(i);
    return Pic::Count;
}
