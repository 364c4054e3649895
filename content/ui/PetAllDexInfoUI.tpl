{
 "name": "PetAllDexInfoUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "BackButton",
     "position": [
      -850,
      480,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 120,
       "height": 50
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
         "text": "Back",
         "width": 100,
         "height": 30
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "ScrollView",
   "position": [
    0,
    20,
    0
   ],
   "components": [
    {
     "type": "UIPanel",
     "clipping": "SoftClip",
     "clipSize": [
      1100,
      560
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
       "arrangement": "Vertical",
       "maxPerLine": 9,
       "cellWidth": 120,
       "cellHeight": 120
      }
     ]
    },
    {
     "name": "PetDexWidget",
     "active": false,
     "children": [
      {
       "name": "Container",
       "children": [
        {
         "name": "PetDexButton",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 100,
           "height": 100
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
           "name": "PetDexSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "PetDexIcon",
             "width": 90,
             "height": 90
            }
           ]
          }
         ]
        },
        {
         "name": "SelectSprite",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "SelectMark",
           "width": 104,
           "height": 104
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "PageLabel",
   "position": [
    0,
    -340,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 120,
     "height": 30
    }
   ]
  },
  {
   "name": "LeftButton",
   "position": [
    -200,
    -340,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
     "width": 80,
     "height": 50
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
       "text": "<",
       "width": 60,
       "height": 30
      }
     ]
    }
   ]
  },
  {
   "name": "RightButton",
   "position": [
    200,
    -340,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
     "width": 80,
     "height": 50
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
       "text": ">",
       "width": 60,
       "height": 30
      }
     ]
    }
   ]
  }
 ]
}
