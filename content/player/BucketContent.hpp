#pragma once

class Bucket;
namespace engine {
class Transform;
}

namespace content {

// The held bucket's parts: its water, the sea-water aim and view points ahead of the hand, and
// the weighted table of small fish a draw may bring up (most draws bring none).
void SetUpBucket(Bucket& bucket, engine::Transform& hand);

}  // namespace content
