// The program's pictures by name (the table is PictureList.h) and the
// resource paths of their forms.
#pragma once

#include <QSize>
#include <QString>

// The forms a picture may be drawn in; each adds a suffix to the name.
enum PicForm : unsigned {
    PicNormal = 1u << 0,       // ""
    PicPress = 1u << 1,        // "Press": pressed, or checked for a mode button
    PicHover = 1u << 2,        // "Hover"
    PicExpand = 1u << 3,       // "Expand": a model tool with its panel open
    PicDisable = 1u << 4,      // "Disable"
    PicConnect = 1u << 5,      // "Connect": a printer connected
    PicConnectPress = 1u << 6, // "ConnectPress"
    PicConnectHover = 1u << 7, // "ConnectHover"
    PicDisconnect = 1u << 8,   // "Disconnect"
};
constexpr unsigned kPicFormCount = 9;

enum class Pic {
#define LUMI_PICTURE(id, name, width, height, forms) id,
#include "base/PictureList.h"
#undef LUMI_PICTURE
    Count
};

struct PictureInfo {
    const char* name;
    QSize size;
    unsigned forms; // PicForm bits
};

// The table's row; for Pic::Count a row with no forms.
const PictureInfo& pictureInfo(Pic pic);
// The suffix of a form ("" for PicNormal).
const char* picFormSuffix(PicForm form);
// ":/" + name + suffix, or an empty path when the picture has no such form
// (an empty path gives a null picture, which the buttons take as "none").
QString picturePath(Pic pic, PicForm form = PicNormal);
// The picture with this resource name (without ":/"), or Pic::Count.
Pic pictureNamed(const QString& name);
