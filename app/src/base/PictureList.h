// Every picture the program loads from its resources, in one table:
// LUMI_PICTURE(id, "name", width, height, forms). The name is the resource
// name of the normal form; the other forms add their suffix (Press, Hover,
// ...). Width and height are the pixel size of the PNG, the largest size the
// program draws it at; smaller sizes are scaled down smoothly. The build draws
// each form from app/resources/icons/<name>.svg and compiles the lot into the
// program, so this table, the pictures and the resource file always agree.
// No include guard: the table is read once for each use of the macro.

// The model tools beside the 3D view (56 x 48 .. 112 x 96).
LUMI_PICTURE(MenuView, "menu-view", 112, 96, PicNormal | PicPress | PicHover | PicExpand)
LUMI_PICTURE(MenuMove, "menu-move", 112, 96, PicNormal | PicPress | PicHover | PicExpand | PicDisable)
LUMI_PICTURE(MenuRotate, "menu-rotate", 112, 96, PicNormal | PicPress | PicHover | PicExpand | PicDisable)
LUMI_PICTURE(MenuScale, "menu-scale", 112, 96, PicNormal | PicPress | PicHover | PicExpand | PicDisable)
LUMI_PICTURE(MenuCut, "menu-cut", 112, 96, PicNormal | PicPress | PicHover | PicExpand | PicDisable)

// The buttons over the 3D view (48 .. 96 square).
LUMI_PICTURE(MenuLoad, "menu-load", 96, 96, PicNormal | PicPress | PicHover)
LUMI_PICTURE(MenuSupport, "menu-support", 96, 96, PicNormal | PicPress | PicHover | PicDisable)
LUMI_PICTURE(MenuPrint, "menu-print", 96, 96, PicNormal | PicPress | PicHover | PicDisable)
LUMI_PICTURE(MenuSupportOpt, "menu-supportOpt", 96, 96, PicNormal | PicPress | PicHover | PicDisable)
LUMI_PICTURE(MenuAutoSupport, "menu-autoSupport", 96, 96, PicNormal | PicPress | PicHover | PicDisable)
LUMI_PICTURE(MenuClear, "menu-clear", 96, 96, PicNormal | PicPress | PicHover | PicDisable)
LUMI_PICTURE(MenuBack, "menu-back", 96, 96, PicNormal | PicPress | PicHover | PicDisable)
LUMI_PICTURE(MenuSplitHole, "menu-splitHole", 96, 96, PicNormal | PicPress | PicHover | PicDisable)
LUMI_PICTURE(MenuSendFile, "menu-sendFile", 96, 96, PicNormal | PicPress | PicHover | PicDisable)
LUMI_PICTURE(MenuAddDel, "menu-addDel", 96, 96, PicNormal | PicPress | PicHover | PicDisable)
LUMI_PICTURE(MenuOk, "menu-ok", 96, 96, PicNormal | PicPress | PicHover | PicDisable)

// The mode panels of support, hole and platform editing (48 .. 96 square;
// Press is the checked form).
LUMI_PICTURE(MenuAdd, "menu-add", 96, 96, PicNormal | PicPress | PicHover | PicDisable)
LUMI_PICTURE(MenuDel, "menu-del", 96, 96, PicNormal | PicPress | PicHover)
LUMI_PICTURE(MenuEdit, "menu-edit", 96, 96, PicNormal | PicPress | PicHover)
LUMI_PICTURE(MenuSel, "menu-sel", 96, 96, PicNormal | PicPress | PicHover)

// Close buttons of the panels, the step guide and the advertisement window.
LUMI_PICTURE(MenuClose, "menu-close", 48, 48, PicNormal | PicPress | PicHover)
LUMI_PICTURE(AdClose, "ad-close", 80, 80, PicNormal | PicPress)

// The machine status panel, its button and the task status bar.
LUMI_PICTURE(StatusPause, "status-pause", 32, 32, PicNormal | PicPress | PicHover)
LUMI_PICTURE(StatusContinue, "status-continue", 32, 32, PicNormal | PicPress | PicHover)
LUMI_PICTURE(StatusAbort, "status-abort", 32, 32, PicNormal | PicPress | PicHover)
LUMI_PICTURE(StatusTipClose, "status-tipClose", 48, 48, PicNormal | PicPress | PicHover | PicDisable)
LUMI_PICTURE(StatusTarsel, "status-tarsel", 64, 64, PicConnect | PicConnectPress | PicConnectHover | PicDisconnect)
LUMI_PICTURE(StatusQuend, "status-quend", 64, 64, PicConnect | PicConnectPress | PicConnectHover | PicDisconnect)

// Menu entries of the main window.
LUMI_PICTURE(FileSave, "file-save", 32, 32, PicNormal)
LUMI_PICTURE(FileLoad, "file-load", 32, 32, PicNormal)
LUMI_PICTURE(FilePref, "file-pref", 32, 32, PicNormal)
LUMI_PICTURE(FileQuit, "file-quit", 32, 32, PicNormal)
LUMI_PICTURE(EditUndo, "edit-undo", 32, 32, PicNormal)
LUMI_PICTURE(EditRedo, "edit-redo", 32, 32, PicNormal)
LUMI_PICTURE(PrintConnect, "print-connect", 32, 32, PicNormal)
LUMI_PICTURE(PrintDisconnect, "print-disconnect", 32, 32, PicNormal)
LUMI_PICTURE(PrintPrint, "print-print", 32, 32, PicNormal)

// The window icon and the about box's logo.
LUMI_PICTURE(Logo, "logo", 256, 256, PicNormal)
