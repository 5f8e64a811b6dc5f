// Any bytes as a stored value record, as favorites files and the nested lists of the client library hold them. Reading
// either fails or gives a value that is stored again as it reads; the walk over an array stays inside its block, and
// every item that reads can be put into an array again.

#include "devicecontrol/ParamValue.h"
#include "fuzz/FuzzCheck.h"
#include "kioframework/utilities/storage/Variant.h"

#include <cmath>
#include <cstring>

using namespace Kio;
using namespace Testing;

namespace {

std::vector<std::uint8_t> Store(const Variant& value)
{
    std::vector<std::uint8_t> record(value.GetRecordSize());
    const Result written = Variant::Serialize(value, record.data(), record.size());
    Require(written == static_cast<Result>(record.size()), "A value that was read can be stored");
    Require(Failed(Variant::Serialize(value, record.data(), record.size() - 1)), "A record is never stored cut short");
    return record;
}

/// Every getter answers for every value; the sanitizers watch the conversions.
void ReadAsNumbers(const Variant& value)
{
    [[maybe_unused]] volatile double sink =
        value.GetAsBool() + value.GetAsInt8() + value.GetAsInt16() + value.GetAsInt32() +
        static_cast<double>(value.GetAsInt64()) + value.GetAsUInt8() + value.GetAsUInt16() + value.GetAsUInt32() +
        static_cast<double>(value.GetAsUInt64()) + value.GetAsFloat() + value.GetAsDouble();
    std::size_t size = 0;
    Require(value.GetData(size) == nullptr || size == value.GetBytes().size(), "GetData gives the size of the data");
    if (const char* text = value.GetAsString())
        Require(std::strlen(text) + 1 == value.GetBytes().size(), "A text holds its terminator and nothing after it");
}

void CheckValue(const Variant& value);

void CheckArray(const Variant& array)
{
    const std::size_t count = array.GetArrayCount();
    Require(count * Variant::kRecordHeaderSize <= array.GetBytes().size(), "Every counted item lies in the block");

    std::vector<Variant> items;
    for (std::size_t index = 0; index < count; ++index) {
        Variant item;
        if (array.GetArrayItem(index, item) == 0) {
            CheckValue(item);
            items.push_back(std::move(item));
        } else {
            Require(item.IsEmpty(), "An item that does not read is empty");
        }
    }
    Variant beyond(true);
    Require(array.GetArrayItem(count, beyond) == -1 && beyond.IsEmpty(), "There is no item after the last");

    Variant itself = array;
    const int firstResult = itself.GetArrayItem(0, itself);
    Variant first;
    Require(firstResult == array.GetArrayItem(0, first) && Store(itself) == Store(first),
            "An array can be read into itself");

    Variant copy;
    copy.SetArray(items);
    Require(copy.GetArrayCount() == items.size(), "An array of the items that read has all of them");
    for (std::size_t index = 0; index < items.size(); ++index) {
        Variant item;
        Require(copy.GetArrayItem(index, item) == 0 && Store(item) == Store(items[index]),
                "Each item reads back as it was");
    }
}

void CheckValue(const Variant& value)
{
    ReadAsNumbers(value);
    // Fractions compare as numbers, and NaN equals nothing, itself included.
    const bool isNaN = IsFraction(value.GetTag()) && std::isnan(value.GetAsDouble());
    Require(isNaN || (value == value && !(value < value)), "A value equals itself and is not less than itself");

    const std::vector<std::uint8_t> record = Store(value);
    Variant reread;
    Require(Succeeded(reread.Deserialize(record.data(), record.size())) && Store(reread) == record,
            "A stored value reads back as it was");

    Variant assigned = value;
    assigned = *&assigned;
    std::size_t size = 0;
    const void* data = assigned.GetData(size);
    if (value.GetTag() != VariantTag::Empty)
        assigned.SetFromBytes(value.GetTag(), data, size);
    Require(Store(assigned) == record, "Assigning a value its own contents changes nothing");

    if (value.GetTag() == VariantTag::Array)
        CheckArray(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Variant value;
    if (Failed(value.Deserialize(data, size)))
        return 0;
    Require(value.GetRecordSize() <= size, "The value is no larger than its record");
    CheckValue(value);

    // The client library's lists are arrays of arrays; their reading takes whatever is well-formed.
    for (const ParamValue& entry : ParamValues(value).GetEntries())
        CheckValue(entry.value);
    return 0;
}
