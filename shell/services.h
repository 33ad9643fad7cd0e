#pragma once
// Everything the calculator programs call in the shell.
#include "shell/calculations.h"
#include "shell/echo_output.h"
#include "shell/hard_copy.h"
#include "shell/heading_band.h"
#include "shell/help_viewer.h"
#include "shell/main_menu.h"
#include "shell/number_display.h"
#include "shell/number_entry.h"
#include "shell/result_field.h"
#include "shell/scales.h"
#include "shell/shell.h"
#include "shell/title_banner.h"
