#include "Widget/BaseNode.h"

BaseNode::~BaseNode() = default;

bool BaseNode::init() { return Node::init(); }
