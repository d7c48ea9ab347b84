// The panels of the edit menu, gathered for the menu that builds them.
#pragma once

#include "ui/CutDlg.h"
#include "ui/MoveDlg.h"
#include "ui/RotateDlg.h"
#include "ui/ScaleDlg.h"
#include "ui/ViewDlg.h"
