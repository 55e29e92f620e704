#pragma once

namespace z_CrossPlatformUtils {

// Asks the application to quit.
void Quit();

}  // namespace z_CrossPlatformUtils
