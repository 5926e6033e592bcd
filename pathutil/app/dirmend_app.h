// Dirmend with a window.
#pragma once

namespace tour::pathutil {

int run_dirmend_window(int argc, char** argv);

}  // namespace tour::pathutil
