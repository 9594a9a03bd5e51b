// The whole text layer in one include: code page, UTF conversion, lines, file bytes.
#pragma once

#include "platform/text/CodePage.h"
#include "platform/text/FileBytes.h"
#include "platform/text/Lines.h"
#include "platform/text/Utf.h"
