/*
 * Holds just the constructor, which stores the references and starts no work.
 */
#include "library/EditOperations.h"

namespace velmora {

EditOperations::EditOperations(Parts parts) : m_parts(parts) {}

}  // namespace velmora
