#include "core/reminders/due_dates.h"

#include "core/dates/day_number.h"

#include <array>

namespace tavirel {

qint64 daysLeft(const QDate &dueDate, const QDate &today)
{
    Q_ASSERT(dueDate.isValid() && today.isValid());
    return dayNumber(dueDate) - dayNumber(today);
}

bool isDue(DaysLeft daysLeft, int lead)
{
    return daysLeft.has_value() && *daysLeft <= lead;
}

std::optional<ReminderLead> reminderLead(int index)
{
    // "jour" stays singular for one day only.
    static const std::array<const char16_t *, 5> captions{
        u" Rappel d'écheance 1 jour avant",   u" Rappel d'écheance 2 jours avant",
        u" Rappel d'écheance 5 jours avant",  u" Rappel d'écheance 15 jours avant",
        u" Rappel d'écheance 30 jours avant",
    };
    static const std::array<const char16_t *, 5> days{u"1", u"2", u"5", u"15", u"30"};

    if (index < 0 || index >= int(captions.size()))
        return std::nullopt;
    return ReminderLead{QString::fromUtf16(captions[index]), QString::fromUtf16(days[index])};
}

} // namespace tavirel
