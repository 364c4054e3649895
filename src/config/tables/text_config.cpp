/*
 * Fills the rows of the text and constant tables from their cells and answers the typed reads made
 * on them. Each LoadByLine hands the line to ConfigBase and then fetches cells by column name,
 * with GetLangString for text that depends on the language and GetString or GetInt for the rest.
 * The template managers for these rows are instantiated at the end, while PreMessageConfigMgr has
 * its own code.
 */
#include "config/tables/text_config.h"
#include "core/util/hotfix_hook.h"

void MessageConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(MessageConfig, LoadByLine, _value);
  // This has to come first: the getters below take just a column name and read from the line given
  // to the base.
  ConfigBase::LoadByLine(_value);
  // The key is a plain string, so a missing cell becomes empty, while Message can stay none.
  Id = GetString("Id").value_or(std::string());
  Message = GetLangString("Message");
}

void PreMessageConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PreMessageConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  Id = GetString("Id").value_or(std::string());
  Message = GetLangString("Message");
}

void LoadingTipsConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(LoadingTipsConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  Tip = GetLangString("Tip");
}

void ConstValueConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ConstValueConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetString("ID").value_or(std::string());
  // Kept as raw text, the same for each language. Parsing waits until a typed getter is called.
  Value = GetString("Value");
}

// Trims and parses on each call, so " 12 " gives 12. A result of 0 can mean a stored 0, a missing
// value or unreadable text; GetStringValue tells them apart.
int32_t ConstValueConfig::GetIntValue() const {
  HOTFIX_RET(ConstValueConfig, GetIntValue);
  if (!Value) return 0;
  return StringTool::TryParseDecimal<int32_t>(StringTool::Trim(*Value)).value_or(0);
}

uint32_t ConstValueConfig::GetUIntValue() const {
  HOTFIX_RET(ConstValueConfig, GetUIntValue);
  if (!Value) return 0;
  return StringTool::TryParseDecimal<uint32_t>(StringTool::Trim(*Value)).value_or(0u);
}

// Falls back to 0 in the same way as the integer reads, so a caller dividing by the result must
// check it first.
float ConstValueConfig::GetFloatValue() const {
  HOTFIX_RET(ConstValueConfig, GetFloatValue);
  if (!Value) return 0.0f;
  return StringTool::TryParseFloat(StringTool::Trim(*Value)).value_or(0.0f);
}

void ForbiddenTextConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ForbiddenTextConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetLangString("ID");
}

void FirstNameConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(FirstNameConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetInt("ID");
  FirstName = GetLangString("FirstName");
}

void LastNameConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(LastNameConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetInt("ID");
  LastName = GetLangString("LastName");
}

void CommonRuleConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(CommonRuleConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  RuleType = GetInt("RuleType");
  RuleName = GetLangString("RuleName");
  // The text is needed for the split below, so a missing column fails the row here. The message
  // uses LangColumnKey to name the column of the current language.
  const std::optional<std::string> description = GetLangString("Description");
  if (!description) throw ConfigError("column '" + LangColumnKey("Description") + "' is missing");
  // One cell holds several paragraphs: "a;b" becomes the two entries "a" and "b".
  Description = StringTool::GetList<std::string>(*description, ';');
  TitleAtlas = GetString("TitleAtlas");
  TitleBg = GetString("TitleBg");
}

// Just the literal "-" switches the picture off. A name that is none compares unequal to "-", so
// it does not.
bool CommonRuleConfig::HasTitlePicture() const {
  HOTFIX_RET(CommonRuleConfig, HasTitlePicture);
  return TitleAtlas != "-" && TitleBg != "-";
}

void AtlasConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(AtlasConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  Id = GetInt("Id");
  AtlasName = GetString("AtlasName");
  SpriteName = GetString("SpriteName");
}

void PreMessageConfigMgr::Load(std::string_view _txtContent) {
  HOTFIX_VOID(PreMessageConfigMgr, Load, _txtContent);
  ConfigUtility::FilleConfig<std::string, PreMessageConfig>(_txtContent, config, "premessage");
}

const PreMessageConfig* PreMessageConfigMgr::GetConfig(const std::string& key) const {
  HOTFIX_RET(PreMessageConfigMgr, GetConfig, key);
  // Find points at the table's own shared_ptr, or is null for an unknown key. The row returned
  // stays owned by the table, so don't keep the pointer across a Load.
  const std::shared_ptr<PreMessageConfig>* row = config.Find(key);
  return row == nullptr ? nullptr : row->get();
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(std::string, MessageConfig);
// Key and row type must match the extern line in the header. PreMessageConfig has no line here
// because its manager is not a ConfigMgrTemplate.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, LoadingTipsConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(std::string, ConstValueConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(std::string, ForbiddenTextConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(int32_t, FirstNameConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(int32_t, LastNameConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(eRuleUIType, CommonRuleConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(int32_t, AtlasConfig);
