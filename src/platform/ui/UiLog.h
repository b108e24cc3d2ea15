/*
 * Declares lcUi so that several sources can log to one category.
 */
#pragma once

#include <QLoggingCategory>

namespace nimbi::ui {

Q_DECLARE_LOGGING_CATEGORY(lcUi)

}  // namespace nimbi::ui
