#include "estate/core/basic_class.h"

CBasicClass::~CBasicClass() = default;
