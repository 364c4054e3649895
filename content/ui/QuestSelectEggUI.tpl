{
 "name": "QuestSelectEggUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 30
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center",
   "IsHasModal": false,
   "isRepelSeceneUI": false,
   "openAnimTypeMask": 0,
   "closeAnimTypeMask": 0
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "components": [],
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": -1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 900,
       "height": 640,
       "spriteName": "Common_PopupBg"
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      420,
      290,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "spriteName": "Common_Close"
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
  },
  {
   "name": "TopContainer",
   "components": [],
   "children": [
    {
     "name": "Scroll View",
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        800,
        400
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "components": [
        {
         "type": "UIGrid",
         "cellWidth": 130,
         "cellHeight": 130,
         "maxPerLine": 6
        }
       ]
      },
      {
       "name": "EggButton",
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 120,
         "spriteName": "QuestSelect_EggBg"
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
         "name": "EggSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "spriteName": "Egg_Common"
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
