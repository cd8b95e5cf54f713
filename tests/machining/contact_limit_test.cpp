// Contact limit placeholder.
#include <gtest/gtest.h>
