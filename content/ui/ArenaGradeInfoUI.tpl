{
 "name": "ArenaGradeInfoUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 78
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "BlurButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": 0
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
     "name": "Bg",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 900,
       "height": 800,
       "depth": 1,
       "atlas": "CommonAtlas",
       "spriteName": "PanelBg"
      }
     ]
    },
    {
     "name": "TitleLabel",
     "position": [
      0,
      360,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 400,
       "height": 40,
       "depth": 3,
       "text": "Arena grades"
      }
     ]
    }
   ]
  },
  {
   "name": "GradeScrollView",
   "position": [
    5,
    -40,
    0
   ],
   "components": [
    {
     "type": "UIPanel",
     "depth": 61,
     "clipping": "SoftClip",
     "clipCenter": [
      0,
      0
     ],
     "clipSize": [
      820,
      640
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
     "position": [
      0,
      250,
      0
     ],
     "components": [
      {
       "type": "UIGrid",
       "arrangement": "Vertical",
       "cellHeight": 135,
       "cellWidth": 800,
       "sorting": "None"
      }
     ]
    },
    {
     "name": "GradeItem",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 800,
       "height": 130,
       "depth": 62
      }
     ],
     "children": [
      {
       "name": "GradeSprite",
       "position": [
        -300,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 120,
         "depth": 63,
         "atlas": "CommonAtlas",
         "spriteName": "Arena_GradeRank1"
        }
       ]
      },
      {
       "name": "DescLabel",
       "position": [
        60,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 500,
         "height": 40,
         "depth": 63,
         "text": ""
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
