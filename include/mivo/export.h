#pragma once

/// Marks a function that the library exports.
#define MIVO_API __attribute__((visibility("default")))
