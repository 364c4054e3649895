{
 "name": "TimeCountUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Top",
   "IsHasModal": false,
   "isRepelSeceneUI": false,
   "openAnimTypeMask": 0,
   "closeAnimTypeMask": 0
  }
 ],
 "children": [
  {
   "name": "BgSprite",
   "position": [
    0,
    480,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 220,
     "height": 56
    }
   ],
   "children": [
    {
     "name": "TimeLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  }
 ]
}
