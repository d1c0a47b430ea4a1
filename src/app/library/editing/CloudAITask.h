#pragma once

namespace velmora {

// The AI retouches the service runs on a photo.
enum class CloudAITask { Skin, Sky };

}  // namespace velmora
