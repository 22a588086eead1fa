// The dialog about trouble with the save, which lies over every scene.
#pragma once

namespace saltmarrow {

void addSaveWarning();

} // namespace saltmarrow
