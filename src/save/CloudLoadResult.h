// What a cloud load did: merged new profiles in, overwrote existing ones, found nothing, or failed.
#pragma once

namespace Korvane::Save {
enum class CloudLoadResult { Merged, Overwritten, NothingLoaded, Failed };
}
