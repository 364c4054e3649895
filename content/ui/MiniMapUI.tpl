{
 "name": "MiniMapUI",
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
  },
  {
   "type": "MiniMapView",
   "width": 240,
   "height": 240
  }
 ],
 "children": [
  {
   "name": "_MiniMapTexture",
   "position": [
    820,
    400,
    0
   ],
   "active": false,
   "components": [
    {
     "type": "UITexture",
     "width": 240,
     "height": 240
    }
   ]
  },
  {
   "name": "_Content",
   "components": [],
   "children": [
    {
     "name": "TitleWidget",
     "position": [
      820,
      260,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 240,
       "height": 40,
       "spriteName": "MiniMap_Title"
      }
     ],
     "children": [
      {
       "name": "SceneNameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 220,
         "height": 32,
         "fontSize": 22
        }
       ]
      },
      {
       "name": "Redpoint",
       "position": [
        110,
        14,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 24,
         "height": 24,
         "spriteName": "Common_Redpoint"
        }
       ]
      }
     ]
    },
    {
     "name": "MapButton",
     "position": [
      910,
      320,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 64,
       "height": 64,
       "spriteName": "MiniMap_MapButton"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    }
   ]
  }
 ]
}
