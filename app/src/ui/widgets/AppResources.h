// The pictures compiled into the program (drawn by app/resources from the
// table in base/PictureList.h). The resource object
// lives in a static library, where nothing would pull it in: the widgets that
// show these pictures call this first.
#pragma once

void initAppResources();
