// The panels of the edit menu, gathered for the menu that builds them.
#pragma once

#include "ui/edit/CutDlg.h"
#include "ui/edit/MoveDlg.h"
#include "ui/edit/RotateDlg.h"
#include "ui/edit/ScaleDlg.h"
#include "ui/edit/ViewDlg.h"
