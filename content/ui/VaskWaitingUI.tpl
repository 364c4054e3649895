{
 "name": "VaskWaitingUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal",
   "isRepelSeceneUI": false,
   "openAnimTypeMask": 0,
   "closeAnimTypeMask": 0
  }
 ],
 "children": [
  {
   "name": "RollSprite",
   "components": [
    {
     "type": "UISprite",
     "atlas": "UI1Atlas",
     "spriteName": "Waiting",
     "width": 96,
     "height": 96
    }
   ]
  }
 ]
}
