{
 "name": "FightWaitingUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 30
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Top",
   "IsHasModal": false
  }
 ],
 "children": [
  {
   "name": "Container",
   "children": [
    {
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 420,
       "height": 90,
       "atlas": "FightAtlas",
       "spriteName": "WaitingBg"
      }
     ]
    },
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "Waiting for the other side...",
       "width": 380,
       "height": 36,
       "fontSize": 26
      }
     ]
    }
   ]
  }
 ]
}
