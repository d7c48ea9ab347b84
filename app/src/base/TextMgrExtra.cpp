// Texts translated elsewhere at run time; listed here only so that the
// translation catalogues, extracted from the program's own lookups, hold them.
#include "base/TextMgr.h"

#include "base/DataNames.h"

#include <QCoreApplication>

namespace {

// One catalogue key: Qt finds a translation by context and source text together, so both are kept
// per row. The same text under two contexts, such as "Cu&t" of QLineEdit and of
// QWidgetTextControl, makes two entries, each translated on its own.
struct ToolkitText {
    // Has to repeat the first argument of the QT_TRANSLATE_NOOP on the same row. The macro expands
    // to its second argument alone, so the context it shows to lupdate is gone at run time, and
    // the compiler does not notice when the two differ.
    const char* context;
    // Has to equal the toolkit's own text character for character, with "&" mnemonics, "%1" and
    // line breaks, because the lookup compares the whole text. That is why "&Open" and "Open" both
    // have a row under QFileDialog.
    const char* source;
};

// The toolkit's standard dialogs and widgets look these up themselves under
// their class names once a translator is installed.
const ToolkitText kToolkitTexts[] = {
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "OK")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Save")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Save All")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Open")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Yes to &All")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "&No")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "N&o to All")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Abort")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Retry")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Close")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Discard")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Help")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Apply")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Reset")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Restore Defaults")},
    {"QDialogButtonBox", QT_TRANSLATE_NOOP("QDialogButtonBox", "OK")},
    {"QDialogButtonBox", QT_TRANSLATE_NOOP("QDialogButtonBox", "Cancel")},
    {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Undo")},
    {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Redo")},
    {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Cu&t")},
    {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Copy")},
    {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Paste")},
    {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Delete")},
    {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Select All")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Undo")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Redo")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Cu&t")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Copy &Link Location")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Paste")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Delete")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All")},
    {"QAbstractSpinBox", QT_TRANSLATE_NOOP("QAbstractSpinBox", "&Select All")},
    {"QAbstractSpinBox", QT_TRANSLATE_NOOP("QAbstractSpinBox", "&Step up")},
    {"QAbstractSpinBox", QT_TRANSLATE_NOOP("QAbstractSpinBox", "Step &down")},
    {"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "Hu&e:")},
    {"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "&Sat:")},
    {"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "&Val:")},
    {"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "&Red:")},
    {"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "&Green:")},
    {"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "Bl&ue:")},
    {"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "A&lpha channel:")},
    {"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "&HTML:")},
    {"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "Select Color")},
    {"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "&Basic colors")},
    {"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "&Custom colors")},
    {"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "&Add to Custom Colors")},
    {"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "&Pick Screen Color")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Look in:")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Back")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Forward")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Parent Directory")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Create New Folder")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "List View")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Detail View")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "File &name:")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Files of type:")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&Open")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&Save")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Open")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Save As")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "All Files (*)")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "New Folder")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&Rename")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&Delete")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Show &hidden files")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&New Folder")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Directory:")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Recent Places")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "My Computer")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "%1 already exists.\nDo you want to replace it?")},
    {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Are you sure you want to delete '%1'?")},
};

// The row count is the table's size over one row's size: with 8-byte pointers a row takes 16 bytes
// and the table 1200, which gives 75. Adding or removing a row stops the build until the number
// here follows; a changed text or context passes unnoticed.
static_assert(sizeof(kToolkitTexts) / sizeof(kToolkitTexts[0]) == 75, "75 toolkit texts");

} // namespace

// The results are thrown away and no member of the text table is touched, so the body only states
// which names belong to which context. lupdate reads the source without running it and cannot
// collect a text from a variable such as m.name; the literals have to be marked where they are
// written, as QT_TRANSLATE_NOOP does above.
void TextMgr::showExtraTs()
{
    // "material" is half of the key: code that shows a material name has to ask under the same
    // context, or translate hands back the untranslated source text.
    for (const DataName& m : kMaterialNames)
        (void)QCoreApplication::translate("material", m.name);
    // The context is "resolution", unlike the table's name. Renaming it here alone would part this
    // lookup from catalogue entries stored under the old context.
    for (const DataName& s : kSupportSolutionNames)
        (void)QCoreApplication::translate("resolution", s.name);
    // The context comes from the row because the toolkit texts span seven of them, from
    // QPlatformTheme to QFileDialog; the first row becomes translate("QPlatformTheme", "OK").
    for (const ToolkitText& t : kToolkitTexts)
        (void)QCoreApplication::translate(t.context, t.source);
}
