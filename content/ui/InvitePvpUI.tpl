{
 "name": "InvitePvpUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 6
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Bottom",
   "IsHasModal": false,
   "isRepelSeceneUI": false,
   "openAnimTypeMask": 0,
   "closeAnimTypeMask": 0
  }
 ],
 "children": [
  {
   "name": "FightButton",
   "active": false,
   "position": [
    520,
    -120,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 96,
     "height": 96
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "Duel",
       "width": 96,
       "height": 30
      }
     ]
    }
   ]
  }
 ]
}
